#pragma once

#include <QWidget>
#include <optional>

#include "model/project_place.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvo {
class TVyMessage;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

class AddressField;
class AddressFieldFactory;
class SetPointPreview;
class SetPointTextValidator;

// The message being edited: its number, text, value range, display method,
// data type, decimal point and the two addresses, with the display preview.
// What it shows becomes a message only through collect().
class SetPointEditPane : public QWidget {
    Q_OBJECT
  public:
    SetPointEditPane(const AddressFieldFactory& fields, UserInteraction& ui,
                     QWidget* parent = nullptr);

    // Shows `message` under `number`, or empty fields for a number that has
    // no message yet. Nothing is pending afterwards.
    void load(int number, const TVyMessage* message);
    int loadedNumber() const { return loadedNumber_; }
    // The number in the number list, when it is one (it may be out of range).
    std::optional<int> typedNumber() const;
    void focusNumber();
    // The text, or the value or decimal point address of the message.
    void focusField(ProjectPlace::Field field);
    // Puts the loaded message's number back into the number list.
    void showLoadedNumber();

    // Changed by the user since the last load.
    bool isPending() const { return pending_; }

    // Checks the fields in their order (range, value address, decimal point
    // address), shows the first refusal and focuses its field; on success
    // writes them into `message` (which otherwise stays as it was).
    bool collect(TVyMessage& message);

    SetPointPreview* preview() const { return preview_; }

  signals:
    // The user asked for the message of the number in the list.
    void selectRequested();

  private:
    void buildNumberRow(QWidget* area);
    void edited();
    void typeChosen();
    void updateEnabling();
    void updateLength();
    void updatePreview();
    bool checkRange(std::int64_t& minimum, std::int64_t& maximum);
    int dataTypeRowShown() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    UserInteraction& ui_;
    QComboBox* number_;
    QPushButton* selectButton_;
    QLineEdit* text_;
    SetPointTextValidator* textValidator_;
    QLabel* length_;
    QLineEdit* minimum_;
    QLineEdit* maximum_;
    QComboBox* displayMethod_;
    QComboBox* dataType_;
    QComboBox* decimalPoint_;
    AddressField* valueAddress_;
    AddressField* decimalPointAddress_;
    SetPointPreview* preview_;
    int loadedNumber_ = 1;
    bool pending_ = false;
};

}  // namespace kalvo::editors
