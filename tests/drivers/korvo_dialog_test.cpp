// The Korvo attribute dialog, run through LaunchObject of the real plug-in.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "atr_file_helpers.h"
#include "dialog_driver.h"
#include "loaded_plugin.h"
#include "message_capture.h"

namespace kalvo::test {
namespace {

// Argument order after the two codes, as the tests below bear out: slave, baud, parity, stop bits,
// RS485, RTS, CTS, registers, coils, timeout, poll time, protocol. Baud codes start at 1, so 3 is
// 9600; the other lists store the item index, so parity 2 is Even.
const Bytes kKorvoDefaults = attributeFile(34, 1, {1, 3, 2, 0, 0, 0, 0, 3, 3, 30, 0, 0});

// The label a form row shows beside a control, and the group box it sits in.
QString labelOf(QWidget* control) {
    // Climbs from the control to its group box, then through the box's form layout to the label. A
    // null control, another kind of parent or a row without a label ends in an empty string, so a
    // misplaced control shows up as a text mismatch.
    auto* box = qobject_cast<QGroupBox*>(control ? control->parentWidget() : nullptr);
    auto* form = box ? qobject_cast<QFormLayout*>(box->layout()) : nullptr;
    auto* label = form ? qobject_cast<QLabel*>(form->labelForField(control)) : nullptr;
    return label ? label->text() : QString();
}
QString groupOf(QWidget* control) {
    auto* box = qobject_cast<QGroupBox*>(control ? control->parentWidget() : nullptr);
    return box ? box->title() : QString();
}

// A null list gives no items, because the loop condition tests the pointer before it asks for the
// count.
QStringList itemsOf(QComboBox* list) {
    QStringList items;
    for (int i = 0; list && i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// Tests queue their dialog step on driver_ first and then call launch(), since the step has to run
// before that call returns.
class KorvoDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(dir_.isValid());
        // Only names the file. Each test decides whether it exists before the launch and what is
        // in it.
        path_ = dir_.filePath("plc.atr");
        plugin_ = std::make_unique<LoadedPlugin>("Korvo");
        ASSERT_TRUE(plugin_->isLoaded()) << plugin_->errorString().toStdString();
    }
    bool launch() { return plugin_->launch(path_.toUtf8().constData()) != 0; }

    // Members are destroyed in reverse order: the driver and the message capture go before the
    // plug-in is unloaded, and the folder is removed last.
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<LoadedPlugin> plugin_;
    MessageCapture capture_;
    DialogDriver driver_;
};

TEST_F(KorvoDialog, ShowsTheTwoGroupsWithTheirFieldsAndChoices) {
    ASSERT_TRUE(writeBytes(path_, kKorvoDefaults));
    driver_.then([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Korvo Attributes");
        EXPECT_EQ(d.findChild<QLabel*>("revisionLabel")->text(), "Rev C");
        struct Row {
            const char* name;
            const char* group;
            const char* label;
            QStringList items;  // empty for number fields
            // The text on screen for kKorvoDefaults, for example "64" for the stored register code
            // 3.
            const char* shown;
        };
        const QStringList noYes{"No", "Yes"};
        const Row rows[] = {
            {"baudRate",
             "Communications Parameters",
             "Baud Rate",
             {"2400", "4800", "9600", "19200"},
             "9600"},
            {"protocol", "Communications Parameters", "Protocol", {"RTU"}, "RTU"},
            {"parity", "Communications Parameters", "Parity", {"None", "Odd", "Even"}, "Even"},
            {"stopBits", "Communications Parameters", "Stop Bits", {"One", "Two"}, "One"},
            {"selectRs485", "Communications Parameters", "Select RS485", noYes, "No"},
            {"controlRts", "Communications Parameters", "Control RTS", noYes, "No"},
            {"requireCts", "Communications Parameters", "Require CTS", noYes, "No"},
            {"slaveNumber", "Other Parameters", "Default PLC Slave No. ( 1-247 )", {}, "1"},
            {"registersPerMessage",
             "Other Parameters",
             "Registers per Message",
             {"4", "16", "32", "64"},
             "64"},
            {"coilsPerMessage",
             "Other Parameters",
             "Coils per Message",
             {"8", "16", "32", "64"},
             "64"},
            {"timeout", "Other Parameters", "TimeOut time ( 1-255 ) tenths of Second.", {}, "30"},
            {"pollTime", "Other Parameters", "Poll Time ( 0-255 ) tenths of Second.", {}, "0"},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            QWidget* control = d.findChild<QWidget*>(row.name);
            // Stops on a missing control, which groupOf and labelOf would only report as empty
            // strings.
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(groupOf(control), row.group);
            EXPECT_EQ(labelOf(control), row.label);
            if (row.items.isEmpty()) {
                EXPECT_EQ(lineEdit(d, row.name)->text(), row.shown);
            } else {
                // Compares the order as well as the texts, because files store positions and the
                // later tests select by index.
                EXPECT_EQ(itemsOf(comboBox(d, row.name)), row.items);
                EXPECT_EQ(comboBox(d, row.name)->currentText(), row.shown);
            }
        }
        pressCancel(d);
    });
    // LaunchObject reports success after Cancel too; its result does not tell which button closed
    // the dialog.
    EXPECT_TRUE(launch());
    // The expectations above sit inside the queued step, so without this count a launch that never
    // opened a dialog would pass.
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_TRUE(capture_.messages.empty());
}

TEST_F(KorvoDialog, OkWritesTheEditedValuesBackInTheSameLayout) {
    // Nearly all values differ from the defaults and many from their neighbours, so a field read
    // from the wrong byte is likely to show: 17 is the slave, 2 is 4800 baud, 40 the timeout and 5
    // the poll time.
    ASSERT_TRUE(writeBytes(path_, attributeFile(34, 1, {17, 2, 1, 1, 1, 0, 1, 1, 2, 40, 5, 0})));
    driver_.then([](QDialog& d) {
        EXPECT_EQ(lineEdit(d, "slaveNumber")->text(), "17");
        EXPECT_EQ(comboBox(d, "baudRate")->currentText(), "4800");
        EXPECT_EQ(comboBox(d, "parity")->currentText(), "Odd");
        EXPECT_EQ(comboBox(d, "stopBits")->currentText(), "Two");
        EXPECT_EQ(comboBox(d, "selectRs485")->currentText(), "Yes");
        EXPECT_EQ(comboBox(d, "controlRts")->currentText(), "No");
        EXPECT_EQ(comboBox(d, "requireCts")->currentText(), "Yes");
        EXPECT_EQ(comboBox(d, "registersPerMessage")->currentText(), "16");
        EXPECT_EQ(comboBox(d, "coilsPerMessage")->currentText(), "32");
        EXPECT_EQ(lineEdit(d, "timeout")->text(), "40");
        EXPECT_EQ(lineEdit(d, "pollTime")->text(), "5");
        // The typed numbers sit on the edges of their ranges: 247 is the highest slave, 1 the
        // shortest timeout and 255 the longest poll time, and all three must be accepted.
        setText(d, "slaveNumber", "247");
        // Index 3 is 19200 and must be stored as 4, because baud codes count from 1.
        selectIndex(d, "baudRate", 3);
        selectIndex(d, "parity", 0);
        selectIndex(d, "stopBits", 0);
        selectIndex(d, "selectRs485", 0);
        selectIndex(d, "controlRts", 1);
        selectIndex(d, "requireCts", 0);
        selectIndex(d, "registersPerMessage", 0);
        selectIndex(d, "coilsPerMessage", 3);
        setText(d, "timeout", "1");
        setText(d, "pollTime", "255");
        pressOk(d);
    });
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_TRUE(capture_.messages.empty());
    const Bytes written = readBytes(path_);
    EXPECT_EQ(written.size(), 46u);
    // Compares the whole file, so the codes at its start and the bytes no control edits are
    // covered too.
    EXPECT_EQ(written, attributeFile(34, 1, {247, 4, 0, 0, 0, 1, 0, 0, 3, 1, 255, 0}));
}

TEST_F(KorvoDialog, CancelWritesNothing) {
    // Stray codes and a trailing byte: any rewrite would change the file.
    Bytes original = attributeFile(34, 1, {0, 9, 7, 5, 3, 4, 6, 9, 200, 0, 0, 8});
    original.push_back(0xEE);
    ASSERT_TRUE(writeBytes(path_, original));
    driver_.then([](QDialog& d) {
        // Baud code 9 has no item and falls back to 9600, while the other stray codes fall back to
        // the first item of their list: 9 registers shows "4", not the default "64".
        EXPECT_EQ(comboBox(d, "baudRate")->currentText(), "9600");
        EXPECT_EQ(comboBox(d, "parity")->currentText(), "None");
        EXPECT_EQ(comboBox(d, "registersPerMessage")->currentText(), "4");
        EXPECT_EQ(comboBox(d, "coilsPerMessage")->currentText(), "8");
        EXPECT_EQ(comboBox(d, "protocol")->currentText(), "RTU");
        // Edits made before Cancel, so that unchanged bytes prove they were dropped.
        setText(d, "timeout", "99");
        selectIndex(d, "parity", 2);
        pressCancel(d);
    });
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_EQ(readBytes(path_), original);
}

TEST_F(KorvoDialog, OutOfRangeNumbersKeepTheDialogOpenWithFocusInTheField) {
    // Values just outside each range. Poll time has no low case because 0 is allowed there, and an
    // empty field gets a message of its own without a range.
    const BadNumberCase cases[] = {
        {"slaveNumber", "0", "Please enter an integer between 1 and 247."},
        {"slaveNumber", "248", "Please enter an integer between 1 and 247."},
        {"slaveNumber", "", "Please enter an integer."},
        {"timeout", "0", "Please enter an integer between 1 and 255."},
        {"timeout", "256", "Please enter an integer between 1 and 255."},
        {"pollTime", "256", "Please enter an integer between 0 and 255."},
    };
    for (const BadNumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.text + "\"");
        // File and captured messages are reset for each case, so the single message and the
        // unchanged bytes belong to this case alone.
        ASSERT_TRUE(writeBytes(path_, kKorvoDefaults));
        capture_.clear();
        queueRefusedNumber(driver_, c);
        EXPECT_TRUE(launch());
        EXPECT_TRUE(driver_.finished());
        // Must be fatal, since the next line reads the first message.
        ASSERT_EQ(capture_.messages.size(), 1u);
        EXPECT_EQ(capture_.messages[0].text, c.message);
        EXPECT_EQ(readBytes(path_), kKorvoDefaults);
    }
}

TEST_F(KorvoDialog, FileOfAnotherPluginIsReplacedByDefaultsOnOpening) {
    // A Tavlin file: same layout, other codes.
    ASSERT_TRUE(writeBytes(path_, attributeFile(31, 3, {9, 1, 1, 1, 1, 1, 1, 0, 0, 99, 9, 0})));
    driver_.then([](QDialog& d) {
        // The file's own values would have shown slave 9, 2400 baud and timeout 99, so these texts
        // prove that none of them was taken over.
        EXPECT_EQ(lineEdit(d, "slaveNumber")->text(), "1");
        EXPECT_EQ(comboBox(d, "baudRate")->currentText(), "9600");
        EXPECT_EQ(lineEdit(d, "timeout")->text(), "30");
        pressCancel(d);
    });
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 1);
    // The defaults are written when the dialog opens, so Cancel does not bring the other plug-in's
    // file back.
    EXPECT_EQ(readBytes(path_), kKorvoDefaults);
}

// Runs the second launch export, with no attribute file at the path beforehand.
TEST_F(KorvoDialog, MissingFileGetsDefaultsThroughLaunchObjectKalvo) {
    ASSERT_NE(plugin_->launchKalvo, nullptr);
    driver_.then([](QDialog& d) { pressCancel(d); });
    EXPECT_TRUE(plugin_->launchKalvo(path_.toUtf8().constData()));
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_EQ(readBytes(path_), kKorvoDefaults) << "cancel leaves the default file behind";
}

TEST_F(KorvoDialog, FailedSaveShowsTheKorvoMessageAndStillCloses) {
    // The parent folder does not exist, so neither the default file on opening nor the save on OK
    // can be written.
    path_ = dir_.filePath("missing/plc.atr");
    driver_.then([](QDialog& d) {
        EXPECT_EQ(lineEdit(d, "timeout")->text(), "30");
        pressOk(d);
    });
    // A failed save still counts as a successful launch; the user learns of it only through the
    // message.
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_FALSE(QFile::exists(path_));
    // One message for the whole run: failing to create the default file on opening stays silent,
    // and only the save on OK reports.
    ASSERT_EQ(capture_.messages.size(), 1u);
    EXPECT_EQ(capture_.messages[0].text,
              "Error M03_7:  Unable to save PLC attributes file (*.atr).Unable to save the "
              "attributes");
    EXPECT_EQ(capture_.messages[0].icon(), 0u);
}

}  // namespace
}  // namespace kalvo::test
