#pragma once

#include <QDialog>

class QLineEdit;
class QLabel;

namespace kalvo {
class UserInteraction;
}

namespace kalvo::editors {

// "Insert Message": asks for a PLC message number strictly between two
// numbers; anything else is refused with M005 and the field starts again
// at the highest free number.
class CInsMsgDlg : public QDialog {
    Q_OBJECT
  public:
    CInsMsgDlg(int lo, int hi, UserInteraction& ui, QWidget* parent = nullptr);

    int number() const { return number_; }

    void accept() override;

  private:
    void resetField();

    int lo_;
    int hi_;
    int number_;
    UserInteraction& ui_;
    QLineEdit* field_;
};

}  // namespace kalvo::editors
