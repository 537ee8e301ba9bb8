#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "dexmor/dexmor.h"
#include "drivers/kit/attribute_dialog_description.h"
#include "drivers/kit/attribute_file.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kalvo::drivers {

// The communication settings dialog of a plug-in, built from its description.
// It reads the attribute file when it is created and writes it on OK.
class AttributeDialog : public QDialog {
  public:
    AttributeDialog(const AttributeDialogSpec& spec, const AttributeFile& file, QString path,
                    bool showMessages, const char* helpFile, std::int32_t helpContext);

    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Control {
        const ControlSpec* spec;
        QComboBox* list = nullptr;
        QLineEdit* number = nullptr;
    };

    void buildWidgets();
    QWidget* createControl(Control& control);
    void fillLists();
    void load();
    void showSet();
    void selectInList(const Control& control, std::uint8_t byte);
    std::uint8_t byteFromList(const Control& control);
    // Checks every number field in order; false (after a message, focus in the field) if one is
    // bad.
    bool numbersAreValid(std::vector<int>& values);
    const Control* findNumber(const char* objectName) const;
    void showHelp() const;

    const AttributeDialogSpec& spec_;
    const AttributeFile& file_;
    const QString path_;
    const char* helpFile_;
    std::int32_t helpContext_;
    CDexmor dexmor_;
    AttributeSet set_;
    std::vector<Control> controls_;
};

}  // namespace kalvo::drivers
