// The address listing: what the address database view and its printout
// hold, and the printed pages.
#include "report/address_listing.h"

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QRegularExpression>

#include "gui_application.h"
#include "model/project.h"
#include "pdf_probe.h"
#include "report/address_listing_printer.h"
#include "report/pdf_output.h"
#include "report_projects.h"
#include "report_test_support.h"

namespace kalvo::test {
namespace {

using report::AddressRow;
using report::PanelAddress;

// The reference points into the project, so the project must outlive it, and it must have at least
// one panel.
const TVyPanel& onlyPanel(const TVyProject& project) {
    return *project.panels().front();
}

// Keeps the order of the items, so a comparison of the result checks order as well as wording.
std::vector<std::string> names(const std::vector<PanelAddress>& items) {
    std::vector<std::string> result;
    for (const auto& item : items) result.push_back(item.name);
    return result;
}

TEST(AddressListing, EachAddressOfAMessageIsARowInItemOrder) {
    const auto project = documentedProject(panel_model::VyDuoP);
    const auto listing = report::addressListing(*project, onlyPanel(*project));
    // The columns are item, address, message number, function, access type and password. Item
    // numbers run through the whole listing and do not restart for a message: message 8 alone
    // fills items 2 to 4.
    const std::vector<AddressRow> expected = {
        {"1", "N7:10", "7", "Data 1", "R/W", "LOCAL"},
        {"2", "N7:11", "8", "Data 1", "R", "PLC"},
        {"3", "N7:12", "8", "Decimal Point", "R", "N/A"},
        {"4", "N7:13", "8", "Data 2", "R", "N/A"},
        {"5", "N7:14", "9", "Data 3", "R", "N/A"},
        {"6", "N7:15", "Local", "Data 1", "R/W", "N/A"},
    };
    EXPECT_EQ(listing.rows, expected);
    EXPECT_EQ(listing.projectName, "plant.kvx");
    EXPECT_EQ(listing.plcName, kPlcName);
}

TEST(AddressListing, ItemsWithoutAnAddressOrMarkerGiveNoRow) {
    const auto project = documentedProject(panel_model::VyDuo);
    TVyPanel& panel = *project->panels().front();
    // Each of these two items has only one half of what a row needs, and neither may be listed.
    panel.messages()[0].dataItem1().setAddressText("");       // marker, no address
    panel.messages()[2].dataItem2().setAddressText("N7:99");  // address, no marker
    const auto listing = report::addressListing(*project, panel);
    ASSERT_EQ(listing.rows.size(), 5u);
    // N7:10 was item 1 and has dropped out, so N7:11 moves up from item 2 to item 1: numbers are
    // given to rows that are listed, not to data items. The password column is empty on this
    // model, where the VyDuoP listing has PLC for the same address.
    EXPECT_EQ(listing.rows[0], (AddressRow{"1", "N7:11", "8", "Data 1", "R", ""}));
    for (const auto& row : listing.rows) EXPECT_NE(row[1], "N7:99");
}

// One panel model with the names expected in the group above the table, in order. The view and the
// printout word the same items differently, so each has its own list.
struct TopGroupCase {
    const char* name;
    PANEL_TYPE model;
    std::vector<std::string> viewNames;
    std::vector<std::string> printedNames;
};

// The lists grow with the lines, buttons and lights of the model. For VyDuoP the order differs
// too: the view puts the local password before the PLC register, the printout after it.
const TopGroupCase kTopGroupCases[] = {
    {"VySP", panel_model::VySP, {"Line one"}, {"Line 1 :"}},
    {"VyDuo",
     panel_model::VyDuo,
     {"Line one", "Line two", "Bit Write (Buttons)", "Bit Read (LED's)"},
     {"Line 1 :", "Line 2 :", "Bit Write(Button's) :", "Bit Read(LED's) :"}},
    {"VyQuad",
     panel_model::VyQuad,
     {"Line one", "Line two", "Line three", "Line four", "Bit Write (Buttons)", "Bit Read (LED's)"},
     {"Line 1 :", "Line 2 :", "Line 3 :", "Line 4 :", "Bit Write(Button's) :",
      "Bit Read(LED's) :"}},
    {"VyDuoP",
     panel_model::VyDuoP,
     {"Line one", "Line two", "Bit Write (Buttons)", "Bit Read (LED's)",
      "Bit Read (Annunciator Lights)", "Local password:", "PLC Password Register:"},
     {"Line 1 :", "Line 2 :", "Bit Write(Button's) :", "Bit Read(LED's) :",
      "Bit Read (Annunciator Lights) :", "PLC Register :", "Local Password :"}},
};

class AddressListingTopGroup : public ::testing::TestWithParam<TopGroupCase> {};

TEST_P(AddressListingTopGroup, ShowsTheItemsOfTheModel) {
    const auto project = documentedProject(GetParam().model);
    const auto listing = report::addressListing(*project, onlyPanel(*project));
    EXPECT_EQ(names(listing.viewPanelAddresses), GetParam().viewNames);
    EXPECT_EQ(names(listing.printedPanelAddresses), GetParam().printedNames);
    EXPECT_EQ(listing.viewPanelAddresses.front().address, "N7:1");
}

// The name field becomes the end of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Models, AddressListingTopGroup, ::testing::ValuesIn(kTopGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AddressListing, ASetLocalPasswordIsNeverShownInTheClear) {
    const auto project = documentedProject(panel_model::VyDuoP);
    TVyPanel& panel = *project->panels().front();
    // An item that is not found gives "(missing)" and not an empty text; otherwise the last check,
    // which expects an empty password, would pass even if the item had vanished.
    auto passwordOf = [](const std::vector<PanelAddress>& items, const std::string& name) {
        for (const auto& item : items) {
            if (item.name == name) return item.address;
        }
        return std::string("(missing)");
    };
    auto listing = report::addressListing(*project, panel);
    EXPECT_EQ(passwordOf(listing.viewPanelAddresses, "Local password:"), "*****");
    EXPECT_EQ(passwordOf(listing.printedPanelAddresses, "Local Password :"), "*****");
    // Zero stands for no password: the item stays in the list, but its text is empty instead of
    // the five asterisks.
    panel.setLocalPassword(0);
    listing = report::addressListing(*project, panel);
    EXPECT_EQ(passwordOf(listing.printedPanelAddresses, "Local Password :"), "");
}

TEST(AddressListing, TagNameModeShowsTheTagNames) {
    const auto project = documentedProject(panel_model::VyDuo);
    project->setTagNameMode(true);
    TVyPanel& panel = *project->panels().front();
    panel.lineRegisters()[0].setTagName("LINE_ONE");
    panel.messages()[0].dataItem1().setTagName("SPEED");
    const auto listing = report::addressListing(*project, panel);
    EXPECT_EQ(listing.viewPanelAddresses[0].address, "LINE_ONE");
    // The second line gets no tag name in this test and still shows its address, so a missing tag
    // falls back to the address even in tag name mode.
    EXPECT_EQ(listing.viewPanelAddresses[1].address, "N7:2");
    EXPECT_EQ(listing.rows[0][1], "SPEED");
}

TEST(AddressListingPrint, ALongTableGoesOnOnTheNextPageUnderItsHeadings) {
    ReportFiles files;
    // 256 messages are enough to fill at least three pages, so the table has a first, a middle and
    // a last page to check.
    const auto project = manyMessagesProject(256);
    const std::string path = files.path("listing-256");
    std::string error;
    ASSERT_TRUE(report::writeAddressListingPdf(
        report::addressListing(*project, onlyPanel(*project)), path, error))
        << error;
    files.keep("listing-256");
    const PdfProbe probe(path);
    const int pages = probe.pageCount();
    ASSERT_GE(pages, 3);
    std::vector<int> items;
    for (int page = 1; page <= pages; ++page) {
        const QString text = QString::fromStdString(probe.layoutText(page));
        // Checked on every page, since the headings must be repeated after each page break.
        EXPECT_TRUE(
            text.contains(QRegularExpression("Item\\s+Address\\s+Used in Message #\\s+"
                                             "Function\\s+Access Type\\s+Password")))
            << "page " << page;
        // Captures the item number, the register number after N7: and the message number. The
        // multiline option lets ^ match at the start of each text line, so every row of the page
        // is found.
        auto rows = QRegularExpression("^\\s*(\\d+)\\s+N7:(\\d+)\\s+(\\d+)\\s+Data 1\\s+R/W",
                                       QRegularExpression::MultilineOption)
                        .globalMatch(text);
        while (rows.hasNext()) {
            const auto row = rows.next();
            // In this project the register number equals the message number, which shows that a
            // row's columns still belong together after a page break.
            EXPECT_EQ(row.captured(2), row.captured(3));
            items.push_back(row.captured(1).toInt());
        }
    }
    // The items gathered over all pages must be exactly 1 to 256 in order, so a row lost, repeated
    // or moved at a page break fails the test.
    std::vector<int> expected(256);
    for (int i = 0; i < 256; ++i) expected[i] = i + 1;
    EXPECT_EQ(items, expected);
}

TEST(AddressListingPrint, AJobThatCannotStartPrintsNothingAndSaysSo) {
    // Comes before the writer because Qt needs a GUI application object for its fonts.
    guiApplication();
    // The folder does not exist, so the output file cannot be opened and painting cannot begin.
    QPdfWriter writer(QStringLiteral("/nonexistent-folder/listing.pdf"));
    report::AddressListingPrinter printer(writer);
    const auto project = documentedProject(panel_model::VyDuo);
    EXPECT_FALSE(printer.print(report::addressListing(*project, onlyPanel(*project))));
    EXPECT_EQ(printer.error(), "Error Z001: Error in printing page. ");
    EXPECT_EQ(printer.pagesPrinted(), 0);
}

}  // namespace
}  // namespace kalvo::test
