/*
 * Checks how CDexmor fills list boxes with serial settings and reads the chosen baud rate back.
 * Each test gets its own list and CDexmor, plus a capture that collects the messages that would be
 * shown; the application object is shared by the suite, because Qt allows no widget without one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <memory>
#include <string>
#include <vector>

#include "dexmor/dexmor.h"
#include "message_capture.h"

namespace {

std::vector<std::string> entries(const QComboBox& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.count(); ++i) result.push_back(list.itemText(i).toStdString());
    return result;
}

class ComboLists : public testing::Test {
  protected:
    // An offscreen platform lets the tests run without a display, unless the environment already
    // names one. QApplication keeps references to argc and argv, so they are static and outlive
    // it.
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "dexmor_combo_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    // Destroys the application here rather than with the other static objects at program exit.
    static void TearDownTestSuite() { app_.reset(); }

    // A list that already holds something, to show each filler clears it first.
    void SetUp() override {
        list_.addItems({"stale", "entries"});
        list_.setCurrentIndex(1);
    }

    static inline std::unique_ptr<QApplication> app_;
    QComboBox list_;
    MessageCapture capture_;
    CDexmor dexmor_;
};

// The rates that are left once RemoveUnwantedBaudRates() has run.
const std::vector<std::string> kOfferedBauds = {"2400", "4800", "9600", "19200"};

TEST_F(ComboLists, FillersReplaceTheListInCodeOrder) {
    struct Filler {
        void (CDexmor::*fill)(QComboBox*) const;
        std::vector<std::string> entries;
    };
    const Filler fillers[] = {
        {&CDexmor::InsertParityinCombo, {"None", "Odd", "Even"}},
        {&CDexmor::InsertStopbitsinCombo, {"One", "Two"}},
        {&CDexmor::InsertDatabitsInCombo, {"Seven", "Eight"}},
        {&CDexmor::InsertChecksumTypeInCombo, {"BCC", "CRC"}},
        {&CDexmor::InsertRS232422485inComboBox, {"RS 232", "RS 422", "RS 485"}},
    };
    for (const auto& filler : fillers) {
        (dexmor_.*filler.fill)(&list_);
        EXPECT_EQ(entries(list_), filler.entries);
        // Dirties the list again, so that the next filler has to clear it too.
        list_.addItem("stale");
    }
    EXPECT_TRUE(capture_.shown.empty());
}

// Rates that are not offered, such as 1200 and 38400, are removed from the list again, and the
// selection falls to its first entry. Reading back then gives 2400, not the rate asked for; the
// value 7 ends the same way.
TEST_F(ComboLists, BaudListSelectsTheRateOrFallsBackToTheFirstEntry) {
    struct Case {
        int baud;
        const char* selected;
        BAUD_ENUM readBack;
    };
    const Case cases[] = {
        {BAUD_1200, "2400", BAUD_2400},
        {BAUD_2400, "2400", BAUD_2400},
        {BAUD_4800, "4800", BAUD_4800},
        {BAUD_9600, "9600", BAUD_9600},
        {BAUD_19200, "19200", BAUD_19200},
        {BAUD_38400, "2400", BAUD_2400},
        {7, "2400", BAUD_2400},
    };
    for (const auto& c : cases) {
        dexmor_.InsertAndSelectBaudrateinCombo(&list_, static_cast<BAUD_ENUM>(c.baud));
        dexmor_.RemoveUnwantedBaudRates(&list_);
        EXPECT_EQ(entries(list_), kOfferedBauds) << c.baud;
        EXPECT_EQ(list_.currentText().toStdString(), c.selected) << c.baud;
        EXPECT_EQ(dexmor_.GetBaudrateFromCombo(&list_), c.readBack) << c.baud;
    }
    EXPECT_TRUE(capture_.shown.empty());
}

// The text decides, not the position, since this list is in no code order. A text without a
// matching rate, such as 115200, reads as 19200, and so do an empty list and a null one.
TEST_F(ComboLists, ReadingTheBaudListLooksUpTheSelectedText) {
    list_.clear();
    list_.addItems({"1200", "38400", "115200", "9600"});
    const std::pair<int, BAUD_ENUM> cases[] = {
        {0, BAUD_1200}, {1, BAUD_38400}, {2, BAUD_19200},
        {3, BAUD_9600}, {-1, BAUD_1200},  // nothing selected: the first entry
    };
    for (const auto& [index, baud] : cases) {
        list_.setCurrentIndex(index);
        EXPECT_EQ(dexmor_.GetBaudrateFromCombo(&list_), baud) << index;
    }
    list_.clear();
    EXPECT_EQ(dexmor_.GetBaudrateFromCombo(&list_), BAUD_19200);
    EXPECT_EQ(dexmor_.GetBaudrateFromCombo(nullptr), BAUD_19200);
}

// With a maximum of 0 the list takes no entries, so there is nothing to select. A null list is
// reported in the same way instead of being used.
TEST_F(ComboLists, ListThatCannotHoldEntriesReportsTheFailedSelection) {
    list_.setMaxCount(0);
    dexmor_.InsertAndSelectBaudrateinCombo(&list_, BAUD_9600);
    dexmor_.InsertAndSelectBaudrateinCombo(nullptr, BAUD_9600);
    ASSERT_EQ(capture_.shown.size(), 2u);
    EXPECT_EQ(capture_.shown[0].text, "Unable to Select Baud Rate");
    EXPECT_EQ(capture_.shown[0].style, unsigned{VY_MB_OK});

    // Switching messages off silences the report, so the count stays at 2.
    dexmor_.m_bShowMessages = false;
    dexmor_.InsertAndSelectBaudrateinCombo(&list_, BAUD_9600);
    EXPECT_EQ(capture_.shown.size(), 2u);
}

}  // namespace
