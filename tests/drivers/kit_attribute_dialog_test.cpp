// The attribute dialog engine, driven from a made-up plug-in description.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "atr_file_helpers.h"
#include "dialog_driver.h"
#include "common/help_topics.h"
#include "dexmor/dexmor.h"
#include "drivers/kit/help_opener.h"
#include "drivers/kit/plugin_services.h"
#include "message_capture.h"
#include "test_plugin_definition.h"

namespace kalvo::test {
namespace {

using namespace drivers;

class KitDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("test.atr").toStdString();
    }
    // The opener outlives a single test, so it is reset lest a later one call a lambda whose
    // captured local is gone.
    void TearDown() override { setHelpOpener({}); }
    // Blocks while the dialog is open, so the steps must be queued on driver_ before the call.
    bool launch() { return launchAttributeDialog(testPlugin(), true, path_.c_str()); }
    QString path() const { return QString::fromStdString(path_); }

    QTemporaryDir dir_;
    std::string path_;
    MessageCapture capture_;
    DialogDriver driver_;
};

TEST_F(KitDialog, BuildsTheDescribedControls) {
    driver_.then([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Test Attributes");
        EXPECT_EQ(d.findChild<QLabel*>("revisionLabel")->text(), "Rev Z");
        EXPECT_EQ(d.findChild<QPushButton*>("okButton")->text(), "&OK");
        EXPECT_EQ(d.findChild<QPushButton*>("helpButton")->text(), "&Help");
        auto* group = qobject_cast<QGroupBox*>(lineEdit(d, "slave")->parentWidget());
        // A fatal check returns from this step alone. The dialog then stays open until the
        // driver's next tick reports and rejects it.
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), "Other");
        EXPECT_FALSE(comboBox(d, "interface")->isEnabled());
        EXPECT_FALSE(comboBox(d, "rts")->isVisible());
        EXPECT_EQ(comboBox(d, "parity")->count(), 3);
        EXPECT_EQ(comboBox(d, "registers")->currentText(), "64");
        EXPECT_EQ(comboBox(d, "baud")->currentText(), "9600");
        pressCancel(d);
    });
    EXPECT_TRUE(launch());
    // Shows that the dialog opened at all; without it the checks inside the step could be skipped
    // unnoticed.
    EXPECT_EQ(driver_.stepsRun(), 1);
}

TEST_F(KitDialog, NumbersAreCheckedInTheDeclaredOrder) {
    driver_
        .then([](QDialog& d) {
            // Both fields are wrong at once: 0 is below the slave range and the timeout is empty.
            // The focus in the next step tells that timeout is checked first, though it is filled
            // in last here.
            setText(d, "slave", "0");
            setText(d, "timeout", "");
            pressOk(d);
        })
        .then([](QDialog& d) {
            EXPECT_EQ(d.focusWidget(), lineEdit(d, "timeout"));
            setText(d, "timeout", "12");
            pressOk(d);
        })
        .then([](QDialog& d) {
            EXPECT_EQ(d.focusWidget(), lineEdit(d, "slave"));
            // 247 is the top of the range and must pass.
            setText(d, "slave", "247");
            selectIndex(d, "registers", 1);
            selectIndex(d, "parity", 1);
            pressOk(d);
        });
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 3);
    ASSERT_EQ(capture_.messages.size(), 2u);
    EXPECT_EQ(capture_.messages[0].text, "Please enter an integer.");
    EXPECT_EQ(capture_.messages[1].text, "Please enter an integer between 1 and 247.");
    // Against the defaults 3, 3, 1, 0x11, 2, 30, 0, 0 the edits change four bytes: registers 3 to
    // 1, slave 1 to 247, parity 2 to 1 and timeout 30 to 12.
    EXPECT_EQ(readBytes(path()), attributeFile(42, 7, {3, 1, 247, 0x11, 1, 12, 0, 0}));
}

TEST_F(KitDialog, CancelRewritesTheSetAsLoadedWhenAsked) {
    ASSERT_TRUE(writeBytes(path(), attributeFile(42, 7, {9, 7, 5, 0x22, 9, 40, 2, 1})));
    driver_.then([](QDialog& d) {
        EXPECT_EQ(comboBox(d, "registers")->currentText(), "4");
        setText(d, "slave", "100");
        pressCancel(d);
    });
    EXPECT_TRUE(launch());
    // The codes out of range come back corrected, 9 to 3, 7 to 0 and 9 to 0, while the slave stays
    // 5: the typed 100 is dropped.
    EXPECT_EQ(readBytes(path()), attributeFile(42, 7, {3, 0, 5, 0x22, 0, 40, 2, 1}));
}

TEST_F(KitDialog, SaveFailureUsesTheDescribedMessageAndStillCloses) {
    driver_.then([this](QDialog& d) {
        // Takes the folder away after the dialog has opened, so it is the save that fails.
        ASSERT_TRUE(dir_.remove());
        pressOk(d);
    });
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 1);
    ASSERT_EQ(capture_.messages.size(), 1u);
    EXPECT_EQ(capture_.messages[0].text, "Could not save");
    EXPECT_EQ(capture_.messages[0].icon(), unsigned{VY_MB_ICONSTOP});
}

TEST_F(KitDialog, HelpButtonAndF1OpenTheIdentitysHelpAtTheDialogContext) {
    std::vector<std::pair<QString, std::int32_t>> calls;
    setHelpOpener(
        [&calls](const QString& file, std::int32_t context) { calls.emplace_back(file, context); });
    driver_.then([](QDialog& d) {
        press(d, "helpButton");
        // The key goes to the dialog itself, not to the button, and must lead to an equal second
        // call.
        QTest::keyClick(&d, Qt::Key_F1);
        pressCancel(d);
    });
    EXPECT_TRUE(launch());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "Maker.hlp");
    EXPECT_EQ(calls[0].second, 0x222);
    EXPECT_EQ(calls[1], calls[0]);
}

TEST_F(KitDialog, NamesItsHelpTopicForTheHostsHelpKeys) {
    driver_.then([](QDialog& d) {
        // The topic carries the context in hex: 0x222 becomes 222, not 546.
        EXPECT_EQ(d.property(help::kTopicProperty).toString(), "Maker.html#topic-222");
        pressCancel(d);
    });
    EXPECT_TRUE(launch());
}

TEST_F(KitDialog, WhereTheHostRoutesHelpTheHelpButtonGoesToTheHost) {
    std::vector<std::pair<std::string, std::int32_t>> calls;
    // The vector travels as the context pointer, so the lambda captures nothing and can serve as a
    // plain function pointer.
    DexmorSetHelpHandler(
        [](void* context, const char* file, std::int32_t topic) {
            static_cast<std::vector<std::pair<std::string, std::int32_t>>*>(context)
                ->emplace_back(file, topic);
        },
        &calls);
    driver_.then([](QDialog& d) {
        press(d, "helpButton");
        pressCancel(d);
    });
    EXPECT_TRUE(launch());
    // Cleared before the fatal check below, which could return early and leave the handler
    // pointing at a dead local.
    DexmorSetHelpHandler(nullptr, nullptr);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "Maker.hlp");
    EXPECT_EQ(calls[0].second, 0x222);
    EXPECT_FALSE(DexmorShowHelp("Maker.hlp", 0x222)) << "the handler is gone";
}

}  // namespace
}  // namespace kalvo::test
