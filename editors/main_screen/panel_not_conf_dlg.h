#pragma once

#include <QDialog>
#include <string>
#include <vector>

namespace kalvo {
class UserInteraction;
}

namespace kalvo::editors {

// "Incomplete data": shown instead of writing a panel that fails the
// completeness check. "&Details..." lists what is missing in the log window
// and then closes the notice as cancelled.
class CPanelNotConfDlg : public QDialog {
    Q_OBJECT
  public:
    // `missing` is the completeness check's list of texts.
    CPanelNotConfDlg(std::vector<std::string> missing, UserInteraction& ui,
                     QWidget* parent = nullptr);

  private:
    std::vector<std::string> missing_;
    UserInteraction& ui_;
};

// What Write to Panel does with an incomplete panel: shows the notice
// modally over `parent`.
void showIncompleteData(const std::vector<std::string>& missing, UserInteraction& ui,
                        QWidget* parent);

}  // namespace kalvo::editors
