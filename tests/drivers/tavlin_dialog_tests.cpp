// The Tavlin attribute dialog, run through LaunchObject of the real plug-in.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "atr_file_helpers.h"
#include "dexmor/dexmor.h"
#include "dialog_driver.h"
#include "loaded_plugin.h"
#include "message_capture.h"

namespace kalvo::test {
namespace {

// slave, baud, parity, stop, RS 485, RTS, CTS, registers, coils, timeout, poll, protocol
const Bytes kDefaults = attributeFile(31, 3, {1, 3, 2, 0, 0, 0, 0, 3, 3, 30, 0, 0});

// Members are destroyed in reverse order, so the message handler is unregistered before the
// plug-in object goes, and the folder goes last. SetUp only names plc.atr; the file does not exist
// until a test writes it, which the missing-file test relies on.
class TavlinDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("plc.atr");
        ASSERT_TRUE(plugin_.isLoaded()) << plugin_.errorString().toStdString();
    }
    // toUtf8() returns a temporary that lives to the end of this expression, so the pointer is
    // valid during the call but not after it.
    bool launch() { return plugin_.launch(path_.toUtf8().constData()) != 0; }

    QTemporaryDir dir_;
    QString path_;
    LoadedPlugin plugin_{"Tavlin"};
    MessageCapture capture_;
    DialogDriver driver_;
};

// A missing button gives a null QString, so the comparison fails with a readable message instead
// of dereferencing null.
QString buttonText(QDialog& d, const char* name) {
    auto* button = d.findChild<QAbstractButton*>(name);
    return button ? button->text() : QString();
}

TEST_F(TavlinDialog, ShowsTheFileAndOkWritesItBackUnchanged) {
    ASSERT_TRUE(writeBytes(path_, kDefaults));
    // Steps are queued before launch(), because the dialog has been driven and closed by the time
    // launch() returns. The stepsRun() check then proves that the expectations in this lambda were
    // reached.
    driver_.then([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Modbus (Koyo Addressing)");
        EXPECT_EQ(d.findChild<QLabel*>("revisionLabel")->text(), "B");
        EXPECT_EQ(buttonText(d, "okButton"), "&OK");
        EXPECT_EQ(buttonText(d, "cancelButton"), "&Cancel");
        EXPECT_EQ(buttonText(d, "helpButton"), "&Help");
        EXPECT_EQ(lineEdit(d, "slaveNumber")->text(), "1");
        EXPECT_EQ(comboBox(d, "baudRate")->currentText(), "9600");
        EXPECT_EQ(comboBox(d, "protocol")->currentText(), "RTU");
        EXPECT_EQ(comboBox(d, "protocol")->count(), 1);
        EXPECT_EQ(comboBox(d, "parity")->currentText(), "Even");
        EXPECT_EQ(comboBox(d, "stopBits")->currentText(), "One");
        EXPECT_EQ(comboBox(d, "selectRs485")->currentText(), "No");
        EXPECT_EQ(comboBox(d, "controlRts")->currentText(), "No");
        EXPECT_EQ(comboBox(d, "requireCts")->currentText(), "No");
        EXPECT_EQ(comboBox(d, "registersPerMessage")->currentText(), "64");
        EXPECT_EQ(comboBox(d, "coilsPerMessage")->currentText(), "64");
        EXPECT_EQ(lineEdit(d, "timeout")->text(), "30");
        EXPECT_EQ(lineEdit(d, "pollTime")->text(), "0");
        pressOk(d);
    });
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_TRUE(capture_.messages.empty());
    // Codes and shown texts agree both ways: baud code 3 shows as 9600, parity 2 as Even, register
    // and coil code 3 as 64, and OK turns them back into the same bytes.
    EXPECT_EQ(readBytes(path_), kDefaults);
}

TEST_F(TavlinDialog, OkWritesTheEditedValues) {
    ASSERT_TRUE(writeBytes(path_, kDefaults));
    driver_.then([](QDialog& d) {
        setText(d, "slaveNumber", "247");
        // List position and stored code differ for the baud rate: position 3 is saved as code 4.
        // In the other boxes set here the position is the code, as parity 1 and coils 0 show in
        // the expected bytes.
        selectIndex(d, "baudRate", 3);  // 19200
        selectIndex(d, "parity", 1);    // odd
        selectIndex(d, "stopBits", 1);  // two
        selectIndex(d, "selectRs485", 1);
        selectIndex(d, "controlRts", 1);
        selectIndex(d, "requireCts", 1);
        selectIndex(d, "registersPerMessage", 1);  // 16
        selectIndex(d, "coilsPerMessage", 0);      // 8
        setText(d, "timeout", "255");
        setText(d, "pollTime", "25");
        pressOk(d);
    });
    EXPECT_TRUE(launch());
    EXPECT_TRUE(capture_.messages.empty());
    EXPECT_EQ(readBytes(path_), attributeFile(31, 3, {247, 4, 1, 1, 1, 1, 1, 1, 0, 255, 25, 0}));
}

TEST_F(TavlinDialog, StrayCodesReadAsTheirDefaultsAndOkStoresThem) {
    // baud 9, parity 7, stop 5, RTS 3, CTS 4, registers 9, coils 200, protocol 6
    ASSERT_TRUE(writeBytes(path_, attributeFile(31, 3, {12, 9, 7, 5, 1, 3, 4, 9, 200, 40, 8, 6})));
    // An unknown code falls back to a fixed choice for its field, which need not be what a new
    // file holds: parity 7 shows None where a new file has Even, and registers 9 shows 4 where a
    // new file has 64.
    driver_.then([](QDialog& d) {
        EXPECT_EQ(lineEdit(d, "slaveNumber")->text(), "12");
        EXPECT_EQ(comboBox(d, "baudRate")->currentText(), "9600");
        EXPECT_EQ(comboBox(d, "parity")->currentText(), "None");
        EXPECT_EQ(comboBox(d, "stopBits")->currentText(), "One");
        EXPECT_EQ(comboBox(d, "selectRs485")->currentText(), "Yes");
        EXPECT_EQ(comboBox(d, "registersPerMessage")->currentText(), "4");
        EXPECT_EQ(comboBox(d, "coilsPerMessage")->currentText(), "8");
        pressOk(d);
    });
    EXPECT_TRUE(launch());
    // Baud 9 becomes 3 and the other stray codes become 0, while slave 12, RS 485 code 1, timeout
    // 40 and poll time 8 survive.
    EXPECT_EQ(readBytes(path_), attributeFile(31, 3, {12, 3, 0, 0, 1, 0, 0, 0, 0, 40, 8, 0}));
}

// Unlike the other plug-ins, Cancel writes the file again from what it loaded,
// so stray codes come back decoded and edits are dropped.
TEST_F(TavlinDialog, CancelRewritesTheFileAsLoaded) {
    Bytes original = attributeFile(31, 3, {9, 2, 7, 1, 0, 1, 0, 9, 2, 50, 3, 0});
    original.push_back(0xEE);  // past the layout: not read, not written
    ASSERT_TRUE(writeBytes(path_, original));
    driver_.then([](QDialog& d) {
        setText(d, "slaveNumber", "99");
        selectIndex(d, "baudRate", 0);
        // OK would refuse a timeout of 0. No message is expected below, so Cancel must close
        // without checking the fields.
        setText(d, "timeout", "0");
        pressCancel(d);
    });
    // The result is true after Cancel as well, so it does not tell OK from Cancel.
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_TRUE(capture_.messages.empty());
    EXPECT_EQ(readBytes(path_), attributeFile(31, 3, {9, 2, 0, 1, 0, 1, 0, 0, 2, 50, 3, 0}));
}

TEST_F(TavlinDialog, OutOfRangeNumbersKeepTheDialogOpen) {
    // The numbers sit just outside the limits, such as 0 and 248 for a slave number of 1 to 247.
    // Empty text has a message of its own that names no range.
    const BadNumberCase cases[] = {
        {"slaveNumber", "0", "Please enter an integer between 1 and 247."},
        {"slaveNumber", "248", "Please enter an integer between 1 and 247."},
        {"slaveNumber", "", "Please enter an integer."},
        {"timeout", "0", "Please enter an integer between 1 and 255."},
        {"timeout", "256", "Please enter an integer between 1 and 255."},
        {"pollTime", "256", "Please enter an integer between 0 and 255."},
        {"pollTime", "-1", "Please enter an integer between 0 and 255."},
    };
    for (const BadNumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.text + "\"");
        // The cases share one fixture, so file and message list are reset for each; without the
        // reset the check for one message would fail from the second case on.
        ASSERT_TRUE(writeBytes(path_, kDefaults));
        capture_.clear();
        queueRefusedNumber(driver_, c);
        EXPECT_TRUE(launch());
        EXPECT_TRUE(driver_.finished());
        ASSERT_EQ(capture_.messages.size(), 1u);
        EXPECT_EQ(capture_.messages[0].text, c.message);
        EXPECT_EQ(readBytes(path_), kDefaults);
    }
}

TEST_F(TavlinDialog, NumbersAreCheckedSlaveThenTimeoutThenPollTime) {
    ASSERT_TRUE(writeBytes(path_, kDefaults));
    driver_
        .then([](QDialog& d) {
            // Three fields are wrong at once, filled in the reverse of the checking order. OK
            // reports the first bad field, moves the focus there and stops, so it takes three
            // refusals before the fourth press succeeds.
            setText(d, "pollTime", "300");
            setText(d, "timeout", "0");
            setText(d, "slaveNumber", "0");
            pressOk(d);
        })
        .then([](QDialog& d) {
            EXPECT_EQ(d.focusWidget(), lineEdit(d, "slaveNumber"));
            setText(d, "slaveNumber", "5");
            pressOk(d);
        })
        .then([](QDialog& d) {
            EXPECT_EQ(d.focusWidget(), lineEdit(d, "timeout"));
            setText(d, "timeout", "1");
            pressOk(d);
        })
        .then([](QDialog& d) {
            EXPECT_EQ(d.focusWidget(), lineEdit(d, "pollTime"));
            setText(d, "pollTime", "255");
            pressOk(d);
        });
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 4);
    ASSERT_EQ(capture_.messages.size(), 3u);
    EXPECT_EQ(capture_.messages[0].text, "Please enter an integer between 1 and 247.");
    EXPECT_EQ(capture_.messages[1].text, "Please enter an integer between 1 and 255.");
    EXPECT_EQ(capture_.messages[2].text, "Please enter an integer between 0 and 255.");
    EXPECT_EQ(readBytes(path_), attributeFile(31, 3, {5, 3, 2, 0, 0, 0, 0, 3, 3, 1, 255, 0}));
}

TEST_F(TavlinDialog, FileOfAnotherPluginIsReplacedByDefaultsOnOpening) {
    // Same layout, another driver: Korvo's codes and a slave number of 9.
    ASSERT_TRUE(writeBytes(path_, attributeFile(34, 1, {9, 4, 1, 1, 1, 1, 1, 0, 0, 50, 5, 0})));
    // Codes 34 and 1 do not match the plug-in's 31 and 3, so the stored values are not taken over:
    // slave 9 shows as 1 and timeout 50 as 30. Cancel writes back what was loaded, here the
    // defaults.
    driver_.then([](QDialog& d) {
        EXPECT_EQ(lineEdit(d, "slaveNumber")->text(), "1");
        EXPECT_EQ(comboBox(d, "baudRate")->currentText(), "9600");
        EXPECT_EQ(lineEdit(d, "timeout")->text(), "30");
        pressCancel(d);
    });
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_EQ(readBytes(path_), kDefaults);
}

TEST_F(TavlinDialog, LaunchObjectKalvoCreatesAMissingFileWithDefaults) {
    ASSERT_NE(plugin_.launchKalvo, nullptr);
    driver_.then([](QDialog& d) { pressCancel(d); });
    EXPECT_TRUE(plugin_.launchKalvo(path_.toUtf8().constData()));
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_EQ(readBytes(path_), kDefaults);
}

TEST_F(TavlinDialog, UnreadableFileIsReportedAndCancelPutsTheDefaultsBack) {
    // The first two bytes are the plug-in's own codes, but five bytes are too short for the
    // layout. The slave number stays blank, yet Cancel stores a full default file.
    ASSERT_TRUE(writeBytes(path_, Bytes{31, 3, 0, 0, 0}));
    driver_.then([](QDialog& d) {
        EXPECT_EQ(lineEdit(d, "slaveNumber")->text(), "");
        pressCancel(d);
    });
    EXPECT_TRUE(launch());
    ASSERT_EQ(capture_.messages.size(), 1u);
    EXPECT_EQ(capture_.messages[0].text,
              "Error M02_5:  Unable to open PLC attributes file (*.atr).");
    EXPECT_EQ(readBytes(path_), kDefaults);
}

TEST_F(TavlinDialog, FailedSaveIsReportedWithTheExclamationIconAndTheDialogCloses) {
    // The folder `missing` is not created, so no file can be made in it. The dialog still opens
    // with the default slave number, and opening and saving together give one message.
    path_ = dir_.filePath("missing/plc.atr");
    driver_.then([](QDialog& d) {
        EXPECT_EQ(lineEdit(d, "slaveNumber")->text(), "1");
        pressOk(d);
    });
    // A failed save neither changes the result of the launch nor keeps the dialog open for another
    // step.
    EXPECT_TRUE(launch());
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_FALSE(QFile::exists(path_));
    ASSERT_EQ(capture_.messages.size(), 1u);
    EXPECT_EQ(capture_.messages[0].text,
              "Error M03_7:  Unable to save PLC attributes file (*.atr).");
    EXPECT_EQ(capture_.messages[0].icon(), unsigned{VY_MB_ICONEXCLAMATION});
}

}  // namespace
}  // namespace kalvo::test
