// The DF1 attribute dialogs, run through LaunchObject of the real plug-ins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <string>

#include "atr_file_helpers.h"
#include "dialog_driver.h"
#include "loaded_plugin.h"
#include "message_capture.h"

namespace kalvo::test {
namespace {

// Runs the plug-ins' attribute dialogs against a file in a temporary folder and judges them by the
// bytes left there. A test writes a starting file or leaves it out, loads a plug-in, queues its
// steps on the driver and then launches; the steps must be queued first, because launch runs the
// dialog and comes back when it has closed. Before the dialog opens, launch replaces a missing
// file or one of another model with defaults. OK writes the fields back, Cancel leaves the file as
// it is at that point.
const Bytes kOrvaneDefaults = attributeFile(1, 9, {4, 2, 0, 0, 0, 30, 0});
const Bytes kPellixDefaults = attributeFile(1, 4, {0, 1, 1, 4, 0, 0, 1, 0, 0, 0, 0, 30, 0});

class Abdf1Dialog : public ::testing::Test {
  protected:
    // The application object must exist before a plug-in can create widgets. The file itself isn't
    // created, so a test that needs one writes it.
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("plc.atr");
    }
    // Replaces the plug-in held by the fixture, so a reference from an earlier call no longer
    // holds. It uses EXPECT because GoogleTest's ASSERT macros can't be used in a function that
    // returns a value.
    LoadedPlugin& plugin(const char* name) {
        plugin_ = std::make_unique<LoadedPlugin>(name);
        EXPECT_TRUE(plugin_->isLoaded()) << plugin_->errorString().toStdString();
        return *plugin_;
    }
    bool launch(LoadedPlugin& p) { return p.launch(path_.toUtf8().constData()) != 0; }

    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<LoadedPlugin> plugin_;
    MessageCapture capture_;
    DialogDriver driver_;
};

// The file starts as model 4 while Orvane is model 9. Ending with Cancel shows that the new bytes
// came from the replacement and not from a save.
TEST_F(Abdf1Dialog, FileOfAnotherModelIsReplacedByDefaultsBeforeTheDialogShowsThem) {
    ASSERT_TRUE(writeBytes(path_, kPellixDefaults));
    LoadedPlugin& orvane = plugin("Orvane");
    driver_.then([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Allen Bradley SLC 500 (Full Duplex)");
        EXPECT_EQ(d.findChild<QLabel*>("revisionLabel")->text(), "A");
        EXPECT_EQ(comboBox(d, "baudRate")->currentText(), "19200");
        EXPECT_EQ(comboBox(d, "parity")->currentText(), "Even");
        EXPECT_EQ(comboBox(d, "stopBits")->currentText(), "One");
        EXPECT_EQ(comboBox(d, "checksum")->currentText(), "BCC");
        EXPECT_EQ(comboBox(d, "transmit")->currentText(), "RS 232");
        EXPECT_FALSE(comboBox(d, "transmit")->isEnabled());
        EXPECT_EQ(lineEdit(d, "timeout")->text(), "30");
        EXPECT_EQ(lineEdit(d, "pollTime")->text(), "0");
        pressCancel(d);
    });
    EXPECT_TRUE(launch(orvane));
    // The checks inside the step prove nothing if the dialog never opened, so the number of steps
    // run is checked as well.
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_EQ(readBytes(path_), kOrvaneDefaults);
}

// Combo indexes aren't the stored codes: baud index 0 is saved as 1 and parity index 1 as 2. The
// transmit byte isn't edited and stays 1, 255 is the largest timeout allowed, and " 7 " is saved
// as 7 with its spaces dropped.
TEST_F(Abdf1Dialog, OkWritesTheEditedValuesInTheSameLayout) {
    ASSERT_TRUE(writeBytes(path_, attributeFile(1, 8, {2, 0, 1, 1, 1, 50, 9})));
    LoadedPlugin& surrat = plugin("Surrat");
    driver_.then([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Allen Bradley MicroLogix DF1 (Full Duplex)");
        EXPECT_EQ(comboBox(d, "baudRate")->currentText(), "4800");
        EXPECT_EQ(comboBox(d, "parity")->currentText(), "None");
        EXPECT_EQ(comboBox(d, "transmit")->currentText(), "RS 422");
        EXPECT_EQ(lineEdit(d, "timeout")->text(), "50");
        QComboBox* baud = comboBox(d, "baudRate");
        ASSERT_EQ(baud->count(), 4);
        EXPECT_EQ(baud->itemText(0), "2400");
        EXPECT_EQ(baud->itemText(3), "19200");
        selectIndex(d, "baudRate", 0);
        selectIndex(d, "parity", 1);
        selectIndex(d, "stopBits", 0);
        selectIndex(d, "checksum", 0);
        setText(d, "timeout", "255");
        setText(d, "pollTime", " 7 ");
        pressOk(d);
    });
    EXPECT_TRUE(launch(surrat));
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_TRUE(capture_.messages.empty());
    EXPECT_EQ(readBytes(path_), attributeFile(1, 8, {1, 2, 0, 1, 0, 255, 7}));
}

TEST_F(Abdf1Dialog, CancelWritesNothing) {
    // A stray baud code and trailing bytes: any rewrite would change the file.
    const Bytes original = [] {
        Bytes b = attributeFile(1, 9, {9, 1, 0, 2, 1, 10, 20});
        b.push_back(0xEE);
        return b;
    }();
    ASSERT_TRUE(writeBytes(path_, original));
    LoadedPlugin& orvane = plugin("Orvane");
    driver_.then([](QDialog& d) {
        EXPECT_EQ(comboBox(d, "baudRate")->currentText(), "9600") << "stray codes read as 9600";
        EXPECT_EQ(comboBox(d, "parity")->currentText(), "None") << "odd shows as None";
        setText(d, "timeout", "99");
        pressCancel(d);
    });
    EXPECT_TRUE(launch(orvane));
    EXPECT_EQ(readBytes(path_), original);
}

TEST_F(Abdf1Dialog, BadNumbersKeepTheDialogOpenWithFocusInTheField) {
    // Text that isn't an integer gets the shorter message, while -1 is an integer and gets the
    // range. Poll time allows 0, timeout starts at 1.
    const BadNumberCase cases[] = {
        {"timeout", "0", "Please enter an integer between 1 and 255."},
        {"timeout", "256", "Please enter an integer between 1 and 255."},
        {"timeout", "", "Please enter an integer."},
        {"pollTime", "-1", "Please enter an integer between 0 and 255."},
        {"pollTime", "x1", "Please enter an integer."},
    };
    LoadedPlugin& orvane = plugin("Orvane");
    for (const BadNumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.text + "\"");
        ASSERT_TRUE(writeBytes(path_, kOrvaneDefaults));
        capture_.clear();
        queueRefusedNumber(driver_, c);
        EXPECT_TRUE(launch(orvane));
        EXPECT_TRUE(driver_.finished());
        ASSERT_EQ(capture_.messages.size(), 1u);
        EXPECT_EQ(capture_.messages[0].text, c.message);
        EXPECT_EQ(capture_.messages[0].icon(), unsigned{VY_MB_ICONEXCLAMATION});
        EXPECT_EQ(readBytes(path_), kOrvaneDefaults);
    }
}

// Just the station is edited, from 7 to 31, yet the two bytes before the timeout change from 1 to
// 0: with RS 485 on "Yes" the RTS and CTS boxes are hidden and OK stores both as off. The reserved
// byte and the data bits are written back as read.
TEST_F(Abdf1Dialog, PellixKeepsDataBitsAndDerivesRtsAndCts) {
    // reserved 0x5A, seven data bits, RS 485 "Yes", RTS and CTS on.
    ASSERT_TRUE(
        writeBytes(path_, attributeFile(1, 4, {0x5A, 3, 7, 2, 2, 1, 0, 1, 1, 1, 1, 40, 5})));
    LoadedPlugin& pellix = plugin("Pellix");
    driver_.then([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Allen Bradley SLC 500 Attributes");
        EXPECT_EQ(d.findChild<QComboBox*>("transmit"), nullptr);
        EXPECT_EQ(lineEdit(d, "defaultPlcAddress")->text(), "3");
        EXPECT_EQ(lineEdit(d, "stationNumber")->text(), "7");
        EXPECT_EQ(comboBox(d, "parity")->currentText(), "Even");
        EXPECT_EQ(comboBox(d, "selectRs485")->currentText(), "Yes");
        EXPECT_FALSE(comboBox(d, "controlRts")->isVisible());
        EXPECT_FALSE(comboBox(d, "requireCts")->isVisible());
        setText(d, "stationNumber", "31");
        pressOk(d);
    });
    EXPECT_TRUE(launch(pellix));
    EXPECT_TRUE(capture_.messages.empty());
    EXPECT_EQ(readBytes(path_), attributeFile(1, 4, {0x5A, 3, 31, 2, 2, 1, 0, 1, 1, 0, 0, 40, 5}));
}

// Three OK presses within one launch give two messages, since the first bad field stops the save:
// 32 is refused in the address, then the 40 left in the station, and at last 0 and 0 are stored.
TEST_F(Abdf1Dialog, PellixStationAndAddressRanges) {
    ASSERT_TRUE(writeBytes(path_, kPellixDefaults));
    LoadedPlugin& pellix = plugin("Pellix");
    driver_
        .then([](QDialog& d) {
            setText(d, "defaultPlcAddress", "32");
            setText(d, "stationNumber", "40");
            pressOk(d);
        })
        .then([](QDialog& d) {
            EXPECT_EQ(d.focusWidget(), lineEdit(d, "defaultPlcAddress"));
            setText(d, "defaultPlcAddress", "0");
            pressOk(d);
        })
        .then([](QDialog& d) {
            EXPECT_EQ(d.focusWidget(), lineEdit(d, "stationNumber"));
            setText(d, "stationNumber", "0");
            pressOk(d);
        });
    EXPECT_TRUE(launch(pellix));
    EXPECT_EQ(driver_.stepsRun(), 3);
    ASSERT_EQ(capture_.messages.size(), 2u);
    EXPECT_EQ(capture_.messages[0].text, "Please enter an integer between 0 and 31.");
    EXPECT_EQ(capture_.messages[1].text, "Please enter an integer between 0 and 31.");
    EXPECT_EQ(readBytes(path_), attributeFile(1, 4, {0, 0, 0, 4, 0, 0, 1, 0, 0, 0, 0, 30, 0}));
}

// The defaults can't be written either, but that failure stays silent: the dialog still shows
// them, and the single message comes from OK. The launch returns true even so.
TEST_F(Abdf1Dialog, MissingFolderShowsDefaultsAndReportsTheFailedSave) {
    path_ = dir_.filePath("missing/plc.atr");
    LoadedPlugin& orvane = plugin("Orvane");
    driver_.then([](QDialog& d) {
        EXPECT_EQ(lineEdit(d, "timeout")->text(), "30");
        EXPECT_EQ(comboBox(d, "parity")->currentText(), "Even");
        pressOk(d);
    });
    EXPECT_TRUE(launch(orvane));
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_FALSE(QFile::exists(path_));
    ASSERT_EQ(capture_.messages.size(), 1u);
    EXPECT_EQ(capture_.messages[0].text, "Unable to save the attributes");
    EXPECT_EQ(capture_.messages[0].icon(), unsigned{VY_MB_ICONEXCLAMATION});
}

// The first two bytes match Orvane, so the file isn't replaced by defaults, but five bytes are too
// few to read the settings. The result is a message and empty fields.
TEST_F(Abdf1Dialog, ShortMatchingFileCannotBeReadAndLeavesTheFieldsEmpty) {
    const Bytes shortFile{1, 9, 0, 0, 0};
    ASSERT_TRUE(writeBytes(path_, shortFile));
    LoadedPlugin& orvane = plugin("Orvane");
    driver_.then([](QDialog& d) {
        EXPECT_EQ(lineEdit(d, "timeout")->text(), "");
        pressCancel(d);
    });
    EXPECT_TRUE(launch(orvane));
    ASSERT_EQ(capture_.messages.size(), 1u);
    EXPECT_EQ(capture_.messages[0].text,
              "Error M02_5:  Unable to open PLC attributes file (*.atr).");
    EXPECT_EQ(readBytes(path_), shortFile);
}

TEST_F(Abdf1Dialog, LaunchObjectKalvoRunsTheSameDialogAndMissingFileGetsDefaults) {
    LoadedPlugin& pellix = plugin("Pellix");
    // Surrat doesn't export this function, so the pointer is checked before the call goes through
    // it.
    ASSERT_NE(pellix.launchKalvo, nullptr);
    driver_.then([](QDialog& d) { pressCancel(d); });
    EXPECT_TRUE(pellix.launchKalvo(path_.toUtf8().constData()));
    EXPECT_EQ(driver_.stepsRun(), 1);
    EXPECT_EQ(readBytes(path_), kPellixDefaults) << "cancel leaves the default file behind";
}

}  // namespace
}  // namespace kalvo::test
