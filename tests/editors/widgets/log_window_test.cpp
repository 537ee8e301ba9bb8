// The log window of tag-map conversions and of the "Incomplete data" notice,
// and the address conversion log of a PLC change.
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "accessibility_probe.h"
#include "common/help_topics.h"
#include "common/scripted_interaction.h"
#include "editors/widgets/address_log_dialog.h"
#include "editors/widgets/log_window.h"
#include "gui_application.h"
#include "staged_help.h"
#include "screen_grab.h"

namespace kalvo::editors {
namespace {

using Texts = std::vector<std::string>;

// A completeness list and a message text with every marker byte in it.
const Texts kMissing = {"The following items have not been configured:\n\n",
                        "No Local Messages configured\n",
                        "Temp \xFF\xFF\xFC\xFF C  \xFE\xFE  \xFD\n"};
// The strings of kMissing joined with nothing between them. Each marker byte becomes one
// character: FF gives 1, FC gives the point, FE gives 2 and FD gives 3, so FF FF FC FF reads 11.1.
const QString kShown =
    "The following items have not been configured:\n\nNo Local Messages configured\n"
    "Temp 11.1 C  22  3\n";

// Text mode turns CR LF into LF on reading, so the result also compares equal on Windows. A file
// that cannot be opened fails the test without ending it, and the caller then gets an empty
// string.
QString readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    return QString::fromLatin1(file.readAll());
}

// The colour of the character at `position` of the log text.
QColor colourAt(QTextEdit& text, int position) {
    QTextCursor cursor(text.document());
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    // charFormat() describes the character before the cursor, hence the step to the right: for
    // position 5 the cursor ends at 6 and the format is that of character 5.
    return cursor.charFormat().foreground().color();
}

// Finds the button by its object name. A missing one is a non-fatal failure and null is still
// returned, while the tests click the result at once, so the name must match the window's.
QPushButton* button(QWidget& window, const char* name) {
    auto* found = window.findChild<QPushButton*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Each test gets its own scripted answers and temporary folder. The record of help topics outlives
// a single test, so SetUp empties it.
class LogWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Widgets need an application object, so this comes before a test body builds its window.
        test::guiApplication();
        // Topics left by an earlier test would break the exact list compared in the help test.
        test::stagedHelp().topics.clear();
    }
    ScriptedInteraction ui;
    QTemporaryDir folder;
};

TEST_F(LogWindowTest, ShowsTheMessagesInFixedPitchWithTheMarkersAsDigits) {
    for (const bool conversion : {true, false}) {
        SCOPED_TRACE(conversion ? "conversion" : "incomplete data");
        CLog log(kMissing, conversion, ui);
        EXPECT_EQ(log.windowTitle(), conversion ? "Korvo conversion log" : "Unable to download");
        EXPECT_EQ(log.textBox()->toPlainText(), kShown);
        // What logText() returns has to equal what is on screen, with digits in place of the
        // marker bytes.
        EXPECT_EQ(log.logText(), kShown);
        EXPECT_TRUE(log.textBox()->isReadOnly());
        EXPECT_EQ(log.textBox()->lineWrapMode(), QTextEdit::NoWrap);
        EXPECT_EQ(log.textBox()->font().family(), "Courier New");
        EXPECT_EQ(log.textBox()->font().pixelSize(), 13);
    }
}

TEST_F(LogWindowTest, OnlyTheIncompleteDataLogColoursTheMarkers) {
    const int line = kShown.indexOf("Temp ");
    struct Case {
        int offset;
        QColor colour;
    };
    // Offsets into the line "Temp 11.1 C  22  3": 5 is the first 1 and 7 the point, both red; 13
    // is the first 2, blue; 17 is the 3, green.
    const Case markers[] = {{5, QColor(255, 0, 0)},  {7, QColor(255, 0, 0)},
                            {13, QColor(0, 0, 255)}, {17, QColor(0, 128, 0)}};

    CLog incomplete(kMissing, false, ui);
    for (const Case& c : markers) {
        EXPECT_EQ(colourAt(*incomplete.textBox(), line + c.offset), c.colour) << c.offset;
    }
    // The T of "Temp" gives the unmarked colour, which is also the colour expected at the marker
    // offsets of the conversion log below.
    const QColor plain = colourAt(*incomplete.textBox(), line);
    EXPECT_NE(plain, QColor(255, 0, 0));

    CLog conversion(kMissing, true, ui);
    for (const Case& c : markers) {
        EXPECT_EQ(colourAt(*conversion.textBox(), line + c.offset), plain) << c.offset;
    }
}

TEST_F(LogWindowTest, SaveLogWritesTheShownTextAndClosesCancelKeepsItOpen) {
    CLog log(kMissing, false, ui);
    log.show();

    // An empty answer stands for a cancelled file dialog; the window must stay open for the second
    // try.
    ui.queueFile(std::nullopt);
    button(log, "saveLogButton")->click();
    EXPECT_TRUE(log.isVisible());

    const QString path = folder.filePath("missing.txt");
    ui.queueFile(path.toStdString());
    button(log, "saveLogButton")->click();
    EXPECT_FALSE(log.isVisible());
    EXPECT_EQ(log.result(), QDialog::Accepted);
    EXPECT_EQ(readFile(path), kShown);

    const auto choices = ui.fileChoices();
    // The cancelled request is recorded too, so two are expected. The assertion ends the test
    // before an index could run past the list.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].mode, FileChoice::Mode::Save);
    EXPECT_EQ(choices[0].filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    EXPECT_EQ(choices[0].defaultExtension, "txt");
    EXPECT_EQ(choices[0].initialPath, "log");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(LogWindowTest, ALogThatCannotBeWrittenIsReportedAndTheWindowStays) {
    CLog log(kMissing, true, ui);
    log.show();
    ui.queueFile(folder.path().toStdString());  // a folder: no file can be written there
    button(log, "saveLogButton")->click();
    EXPECT_TRUE(log.isVisible());
    // The whole list is compared, so exactly one message may appear, and it ends in the chosen
    // path.
    EXPECT_EQ(ui.texts(), Texts{"Unable to save the log file " + folder.path().toStdString()});
}

TEST_F(LogWindowTest, OkClosesAndHelpOpensTheWindowsTopic) {
    CLog conversion(kMissing, true, ui);
    conversion.show();
    button(conversion, "helpButton")->click();
    button(conversion, "okButton")->click();
    EXPECT_FALSE(conversion.isVisible());

    // This window is not shown: click() acts on an enabled button even while it is hidden.
    CLog incomplete(kMissing, false, ui);
    button(incomplete, "helpButton")->click();
    // The topics stand in click order. As the list is compared whole, it also proves that the OK
    // button opened no help.
    EXPECT_EQ(test::stagedHelp().topics,
              (Texts{std::string(help::kTagMaps), std::string(help::kIncompleteData)}));
    EXPECT_EQ(conversion.property(help::kTopicProperty).toString().toStdString(), help::kTagMaps);
}

// Two spellings of one address and one failure. N7:10 and N007:010 both become N7:10, which lets
// the tests see that equal results keep their own rows.
ConversionLog sampleConversion() {
    ConversionLog log;
    log.addConverted("N7:10", "N7:10");
    log.addConverted("N007:010", "N7:10");
    log.addFailed("B3:2/1");
    return log;
}

TEST_F(LogWindowTest, AddressLogListsOneRowPerAddressInThreeColumns) {
    CAddrLogDlg dialog(sampleConversion(), ui);
    EXPECT_EQ(dialog.windowTitle(), "Address conversion log");
    QTableWidget& table = *dialog.table();
    ASSERT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), "Old address");
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "New address");
    EXPECT_EQ(table.horizontalHeaderItem(2)->text(), "Remarks");
    // A failed address has a single space, not an empty text, in the second column, and it is the
    // one row with a remark.
    const QStringList expected[] = {{"N7:10", "N7:10", ""},
                                    {"N007:010", "N7:10", ""},
                                    {"B3:2/1", " ", "Unable to rebuild the address for the new PLC"}};
    // item() returns null for a cell that does not exist, so the row count must hold before the
    // cells are read.
    ASSERT_EQ(table.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(table.item(row, column)->text(), expected[row][column]) << row << column;
        }
    }
    EXPECT_EQ(table.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(table.showGrid());
}

TEST_F(LogWindowTest, AddressLogSavesItsFileAndCloses) {
    CAddrLogDlg dialog(sampleConversion(), ui);
    dialog.show();
    ui.queueFile(std::nullopt);
    button(dialog, "saveLogButton")->click();
    EXPECT_TRUE(dialog.isVisible());

    const QString path = folder.filePath("conversion.txt");
    ui.queueFile(path.toStdString());
    button(dialog, "saveLogButton")->click();
    EXPECT_FALSE(dialog.isVisible());
    const QStringList lines = readFile(path).split('\n');
    // Seven lines are the least that make the read of lines[6] below valid.
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "Address conversion log file");
    EXPECT_TRUE(lines[1].startsWith("Created on : "));
    EXPECT_EQ(lines[2], "Old address\tNew address\t\tRemarks");
    // The first of the three addresses is at index 4 and the third at index 6; its two empty ends
    // are the tabs after the new address.
    EXPECT_EQ(lines[4], "N7:10\tN7:10\t\t");
    // The space stands in for the new address here as in the table, and one tab, not the header's
    // two, comes before the remark.
    EXPECT_EQ(lines[6], "B3:2/1\t \tUnable to rebuild the address for the new PLC\t");
}

TEST_F(LogWindowTest, EveryControlHasANameAScreenReaderCanRead) {
    CLog log(kMissing, false, ui);
    CAddrLogDlg addresses(sampleConversion(), ui);
    // The list type is spelled out because the two addresses have different pointer types, from
    // which no common type would be deduced.
    for (QWidget* window : std::initializer_list<QWidget*>{&log, &addresses}) {
        window->show();
        const auto tree = test::accessibleTree(window);
        EXPECT_NE(test::findAccessible(tree, "&Save log...", QAccessible::Button), nullptr);
        EXPECT_NE(test::findAccessible(tree, "OK", QAccessible::Button), nullptr);
        EXPECT_NE(test::findAccessible(tree, "Help", QAccessible::Button), nullptr);
        EXPECT_TRUE(test::unnamed(tree, QAccessible::Button).empty());
    }
    // The log box is read-only, yet it is looked up under the editable text role.
    EXPECT_NE(test::findAccessible(test::accessibleTree(&log), "Log", QAccessible::EditableText),
              nullptr);
    EXPECT_NE(test::findAccessible(test::accessibleTree(&addresses), "Converted addresses",
                                   QAccessible::Table),
              nullptr);
    test::grabScreen(&log, "log-window-unable-to-download");
    test::grabScreen(&addresses, "address-conversion-log");
}

}  // namespace
}  // namespace kalvo::editors
