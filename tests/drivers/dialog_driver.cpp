/*
 * Works modal dialogs from a zero-interval timer, which keeps firing inside the dialog's own event
 * loop while the code that opened it is blocked. Steps are queued first; each tick with a visible
 * modal dialog takes one from the front and runs it. The helpers below find controls by object
 * name and act on them from within those steps.
 */
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

namespace kalvo::test {

QApplication& testApplication() {
    // Static because QApplication keeps a reference to argc and the argv pointers for its whole
    // life.
    static int argc = 1;
    static char name[] = "kalvo-driver-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qApp ? qApp : new QApplication(argc, argv);
    return *app;
}

DialogDriver::DialogDriver() {
    testApplication();
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
}

DialogDriver& DialogDriver::then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

void DialogDriver::tick() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Without a visible modal dialog the queue is left as it is, so steps can wait for a later
    // one.
    if (!dialog || !dialog->isVisible()) return;
    if (steps_.empty()) {
        ADD_FAILURE() << "dialog \"" << dialog->windowTitle().toStdString()
                      << "\" still open after the last step";
        dialog->reject();
        return;
    }
    // Taken off the queue before it runs, because a step may enter another event loop where tick
    // is called again.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    ++stepsRun_;
    step(*dialog);
}

namespace {

template <typename Widget>
Widget* find(QDialog& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget) ADD_FAILURE() << "no control named " << name;
    return widget;
}

}  // namespace

QLineEdit* lineEdit(QDialog& dialog, const char* name) {
    return find<QLineEdit>(dialog, name);
}
QComboBox* comboBox(QDialog& dialog, const char* name) {
    return find<QComboBox>(dialog, name);
}

void setText(QDialog& dialog, const char* name, const QString& text) {
    if (QLineEdit* edit = lineEdit(dialog, name)) edit->setText(text);
}

void selectIndex(QDialog& dialog, const char* name, int index) {
    if (QComboBox* list = comboBox(dialog, name)) list->setCurrentIndex(index);
}

void press(QDialog& dialog, const char* buttonName) {
    if (auto* button = find<QAbstractButton>(dialog, buttonName)) button->click();
}

void queueRefusedNumber(DialogDriver& driver, const BadNumberCase& c) {
    driver
        .then([c](QDialog& d) {
            setText(d, c.field, c.text);
            pressOk(d);
        })
        .then([c](QDialog& d) {
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), lineEdit(d, c.field));
            pressCancel(d);
        });
}

}  // namespace kalvo::test
