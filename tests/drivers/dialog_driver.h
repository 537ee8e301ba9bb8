#pragma once

#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

class QApplication;
class QComboBox;
class QDialog;
class QLineEdit;

namespace kalvo::test {

// The process's widget application (created on first use; tests run offscreen).
QApplication& testApplication();

// Drives modal dialogs from inside their own event loop: each queued step runs
// once, on the modal dialog that is active at that moment. A dialog still open
// after the last step is reported as a failure and rejected, so a test never hangs.
class DialogDriver {
  public:
    using Step = std::function<void(QDialog&)>;

    DialogDriver();
    DialogDriver& then(Step step);
    int stepsRun() const { return stepsRun_; }
    bool finished() const { return steps_.empty(); }

  private:
    void tick();

    QTimer timer_;
    std::deque<Step> steps_;
    int stepsRun_ = 0;
};

// Controls by objectName; a missing control fails the test and returns null.
QLineEdit* lineEdit(QDialog& dialog, const char* name);
QComboBox* comboBox(QDialog& dialog, const char* name);
void setText(QDialog& dialog, const char* name, const QString& text);
void selectIndex(QDialog& dialog, const char* name, int index);
void press(QDialog& dialog, const char* buttonName);
inline void pressOk(QDialog& dialog) {
    press(dialog, "okButton");
}
inline void pressCancel(QDialog& dialog) {
    press(dialog, "cancelButton");
}

// A number field given a text the dialog must refuse, and the message it shows.
struct BadNumberCase {
    const char* field;
    const char* text;
    const char* message;
};

// Queues the steps of one refusal: type the text, press OK, find the dialog
// still open with the focus in that field, then Cancel it.
void queueRefusedNumber(DialogDriver& driver, const BadNumberCase& c);

}  // namespace kalvo::test
