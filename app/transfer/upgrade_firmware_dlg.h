#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

namespace kalvo {
class UserInteraction;
}

namespace kalvo::app {

// "Upgrade firmware": the firmware file to load (typed or chosen with
// "&Browse..."), the caution, OK and Cancel. The folder of a chosen file is
// remembered as "Settings"/"FirmwarePath" for the next time.
class CUpgdeFirmDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CUpgdeFirmDlg(UserInteraction& ui, QWidget* parent = nullptr);

    std::string firmwarePath() const;
    QLineEdit* pathField() const { return path_; }
    QPushButton* browseButton() const { return browse_; }

    // Where "&Browse..." opens: "Settings"/"FirmwarePath", else the install
    // folder's Firmware folder (created when missing).
    static std::string browseFolder();

  private:
    void browse();

    UserInteraction& ui_;
    QLineEdit* path_;
    QPushButton* browse_;
};

}  // namespace kalvo::app
