#pragma once

#include <QDialog>
#include <array>

#include "model/buttons_leds.h"

class QComboBox;

namespace kalvo {
struct ProjectPlace;
class TVyPanel;
class TVyProject;
}  // namespace kalvo

namespace kalvo::editors {

class AddressField;

// "Buttons / LEDs": how each LED is driven, how each function key behaves,
// and the two PLC words behind them. Works on a copy of the panel's settings;
// OK checks both words and hands the copy to the panel, Cancel drops it.
class CLedDlg : public QDialog {
    Q_OBJECT
  public:
    CLedDlg(TVyProject& project, TVyPanel& panel, QWidget* parent = nullptr);

    QComboBox& ledModeList(int led) const { return *ledModes_[led]; }
    QComboBox& buttonModeList(int key) const { return *buttonModes_[key]; }
    AddressField& ledWordField() const { return *ledWord_; }
    AddressField& buttonWordField() const { return *buttonWord_; }

  public slots:
    void accept() override;

  private:
    using ModeLists = std::array<QComboBox*, TVyButtonsLeds::kCount>;
    QWidget* makeModeGroup(const QString& title, const std::array<QString, 5>& names,
                           const std::array<QString, 3>& modes, TVyButtonsLeds::Modes& stored,
                           ModeLists& lists);
    QWidget* makeWordFields(TVyProject& project);
    QWidget* makeButtons();

    TVyPanel& panel_;
    TVyButtonsLeds working_;
    ModeLists ledModes_{};
    ModeLists buttonModes_{};
    AddressField* ledWord_ = nullptr;
    AddressField* buttonWord_ = nullptr;
};

// Opens the dialog modally on `panel`, the focus on the word `place` names
// (when given); true when it closed with OK.
bool runButtonsLeds(TVyProject& project, TVyPanel& panel, QWidget* parent,
                    const ProjectPlace* place = nullptr);

}  // namespace kalvo::editors
