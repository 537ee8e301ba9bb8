// "Incomplete tag map": its three ways out, and its Details log.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "accessibility_probe.h"
#include "common/scripted_interaction.h"
#include "dialog_driver.h"
#include "editors/widgets/korvo_conv_dlg.h"
#include "editors/widgets/log_window.h"
#include "gui_application.h"
#include "screen_grab.h"

namespace kalvo::editors {
namespace {

using test::DialogDriver;

// Each message brings its own newline, and the tab sets a tag name under the message before it.
// The log is therefore expected to show them joined as they are, with nothing put between.
const std::vector<std::string> kMessages = {
    "Error Tag map entry \"Speed,3,5,1\" not found in map file\n",
    "Multiple tag names found for the address \"3,5,2\"\n", "\tLevel\n", "\tPressure\n"};
const std::string kMap = "/plant/maps/line1.map";

// Posts the click instead of making it, so the calling step can return first. The button is looked
// up by object name, and a missing one ends just this helper.
void pressLater(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

class KorvoConversionDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { test::guiApplication(); }
    // Declared ahead of prompt, which is built from it: members are initialised in the order of
    // their declaration.
    ScriptedInteraction ui;
    DialogKorvoConversionPrompt prompt{ui, nullptr};
};

TEST_F(KorvoConversionDialogTest, ShowsTheQuestionWithTheMapPath) {
    // Builds the dialog directly and shows it without waiting for an answer, so no driver is
    // needed; the other tests go through prompt.confirm().
    CKorvoConvDlg dialog(kMessages, kMap, ui);
    EXPECT_EQ(dialog.windowTitle(), "Incomplete tag map");
    auto* text = dialog.findChild<QLabel*>("questionText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().toStdString(),
              "There are incompatiblities existing in the tag map file\n(" + kMap +
                  ") associated with this project.\n\nContinue?\n\nYes will clear all unresolved "
                  "tags from the project.");
    dialog.show();
    const auto tree = test::accessibleTree(&dialog);
    for (const char* name : {"Yes", "No", "&Details..."}) {
        EXPECT_NE(test::findAccessible(tree, name, QAccessible::Button), nullptr) << name;
    }
    test::grabScreen(&dialog, "incomplete-tag-map");
}

TEST_F(KorvoConversionDialogTest, YesAppliesNoAndClosingRefuse) {
    struct Case {
        const char* how;
        DialogDriver::Step step;
        bool confirmed;
    };
    const Case cases[] = {
        {"Yes", [](QDialog& d) { test::press(d, "yesButton"); }, true},
        {"No", [](QDialog& d) { test::press(d, "noButton"); }, false},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"Enter takes the default, Yes", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
         true},
        {"window closed", [](QDialog& d) { d.close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        DialogDriver driver;
        // The step has to be in place before confirm() is called, because that call returns with
        // the answer already given.
        driver.then(c.step);
        EXPECT_EQ(prompt.confirm(kMessages, kMap), c.confirmed);
        // One step run means the dialog really came up. Without this check, the refusing cases
        // would also pass if confirm() returned false at once.
        EXPECT_EQ(driver.stepsRun(), 1);
    }
}

TEST_F(KorvoConversionDialogTest, DetailsShowsTheConversionLogAndReturnsToTheQuestion) {
    QString title;
    QString text;
    // Three steps for three appearances: the question, the log that Details opens, and the
    // question again once the log is closed. The last step answers No, which gives confirm() its
    // false.
    DialogDriver driver;
    // Queued: the log's own event loop must run outside the driver's step.
    driver.then([](QDialog& d) { pressLater(d, "detailsButton"); })
        .then([&](QDialog& log) {
            title = log.windowTitle();
            // static_cast makes no check, so the second dialog to appear has to be the CLog.
            text = static_cast<CLog&>(log).logText();
            test::press(log, "okButton");
        })
        .then([](QDialog& d) { test::press(d, "noButton"); });
    EXPECT_FALSE(prompt.confirm(kMessages, kMap));
    EXPECT_EQ(driver.stepsRun(), 3);
    EXPECT_EQ(title, "Korvo conversion log");
    EXPECT_EQ(text.toStdString(), kMessages[0] + kMessages[1] + kMessages[2] + kMessages[3]);
}

}  // namespace
}  // namespace kalvo::editors
