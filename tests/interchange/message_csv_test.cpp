// Message import and export against the staged plug-ins: every problem of a
// row named with its line and column, merging and replacing, the editor's
// numbering, the limits, and tag names in tag-name mode.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/install_paths.h"
#include "interchange/message_csv.h"
#include "model/line_writer.h"
#include "model/project.h"
#include "model/project_document.h"
#include "plchost/plugin_message_router.h"
#include "sequence_projects.h"
#include "tagmap/korvo_tag_map_services.h"

namespace kalvo::interchange {
namespace {

using test::TestProjects;
using test::testPlc;

// Fifteen columns, so a full row below has fourteen commas even when its last cells are empty.
// Access, limits, password and decimal point exist for item 1 only.
const std::string kHeader =
    "Number,Kind,Level,Text,Item 1 Address,Item 1 Type,Item 1 Access,Item 1 Min,Item 1 Max,"
    "Item 1 Password,Item 1 Decimal Point,Item 2 Address,Item 2 Type,Item 3 Address,"
    "Item 3 Type\r\n";

std::string dexmorPath() {
    return test::stageDir() + "/" + InstallPaths::dexmorLibraryFileName();
}

// Serialises the panel through its own write(), so comparing two of these strings covers whatever
// write() puts out, without naming fields.
std::string fileForm(const TVyPanel& panel) {
    std::string lines;
    LineWriter out(lines);
    panel.write(out);
    return lines;
}

// A VyDuo panel on Orvane with PLC messages 1, 3 and 7 and a folder holding
// one local message, stored as Message edit stores them.
class MessageCsv : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        projects_ = std::make_unique<TestProjects>(folder_.path().toStdString());
        router_ = std::make_unique<PluginMessageRouter>(projects_->ui(), dexmorPath());
        project_ = projects_->emptyProject(testPlc("Orvane"));
        TVyPanel& panel = project_->addPanel(panel_model::VyDuo);
        add(panel, 1, "First", true);
        TVyMessage& level = add(panel, 3, "Level \xFF\xFF\xFF", true);
        test::assignAddress(level.dataItem1(), "N7:10");
        level.dataItem1().options().rangeGiven = true;
        level.dataItem1().options().upperLimit = 100;
        add(panel, 7, "Seventh", true);
        // The tree runs by falling number: folder 256 at level 1, then 255 inside it at level 2.
        // The folder's level is set afterwards through index 3, the fourth entry.
        add(panel, 256, "Settings", false).setFolder(true);
        add(panel, 255, "Start", false).setLevel(2);
        panel.messages()[3].setLevel(1);
        // One past the highest PLC message number, 7; the merge and replace tests expect the same
        // relation after an import.
        panel.setFirstLocalMessageNumber(8);
    }

    static TVyMessage& add(TVyPanel& panel, int number, const char* text, bool plc) {
        TVyMessage& message = panel.addMessage();
        message.setNumber(number);
        message.setText(text);
        message.setPlcMessage(plc);
        return message;
    }

    TVyPanel& panel() { return *project_->currentPanel(); }

    MessageImport import(const std::string& rows, ImportMode mode = ImportMode::Merge) {
        return importMessages(kHeader + rows, "m.csv", panel(), mode);
    }

    // Members are destroyed in reverse order: the project goes first, then the router and the test
    // projects, and the temporary folder is removed last. Keep this order when adding members.
    QTemporaryDir folder_;
    std::unique_ptr<TestProjects> projects_;
    std::unique_ptr<PluginMessageRouter> router_;
    std::unique_ptr<TVyProject> project_;
};

// The order is that of the stored list, so folder 256 comes before 255. A PLC row leaves Level
// empty, and a text without data items leaves the eleven item cells empty.
TEST_F(MessageCsv, ExportsTheColumnsInThePanelsOrder) {
    EXPECT_EQ(exportMessages(panel()), kHeader +
                                           "1,PLC,,First,,,,,,,,,,,\r\n"
                                           "3,PLC,,Level {1:###},N7:10,Binary,Read/Write,0,100,,,,,,\r\n"
                                           "7,PLC,,Seventh,,,,,,,,,,,\r\n"
                                           "256,Folder,1,Settings,,,,,,,,,,,\r\n"
                                           "255,Local,2,Start,,,,,,,,,,,\r\n");
}

// The expected problems stand in row order and, within a row, in column order, since whole lists
// are compared. A marker byte counts as one character: {1:#} and 19 more characters make 20, one
// over the 19 of a VyDuo folder name. Runs of one item are added up, so {1:###}{1:###} has 6
// digits.
struct RowCase {
    const char* name;
    std::string rows;
    std::vector<std::string> problems;
};

void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the fixture with a parameter. TestWithParam would bring in a second ::testing::Test base,
// so the bare interface is used.
class RowProblems : public MessageCsv, public ::testing::WithParamInterface<RowCase> {};

// Problems are collected across the rows instead of ending at the first, and one bad row holds
// back the whole import, good rows included.
TEST_P(RowProblems, AreAllListedAndNothingChanges) {
    const std::string before = fileForm(panel());
    const MessageImport result = import(GetParam().rows);
    EXPECT_EQ(result.problems, GetParam().problems);
    EXPECT_FALSE(result.changed());
    EXPECT_EQ(fileForm(panel()), before);
}

// LocalTree and the last case depend on the fixture's entries, which merging keeps. By falling
// number the tree in LocalTree is 256 (folder, level 1), 255 (level 2), 250 (level 3), 249
// (folder, level 1), 248 (level 3): 250 follows a message one level up, and 248 has only a level 1
// folder above it. In the last case 256, 255 and 250 are three local entries, so 256 - 3 = 253 is
// the highest PLC number and 254 is refused. In Limits a given minimum bounds the maximum: 10
// makes 5 too small.
INSTANTIATE_TEST_SUITE_P(
    EveryCheck, RowProblems,
    ::testing::Values(
        RowCase{"NumberAndKind",
                "0,PLC,,a,,,,,,,,,,,\r\nx,Plc2,,b,,,,,,,,,,,\r\n",
                {"line 2, Number: \"0\" is not a message number from 1 to 256",
                 "line 3, Number: \"x\" is not a message number from 1 to 256",
                 "line 3, Kind: \"Plc2\" is not PLC, Local or Folder"}},
        RowCase{"Levels",
                "2,PLC,1,a,,,,,,,,,,,\r\n250,Folder,4,b,,,,,,,,,,,\r\n249,Local,,c,,,,,,,,,,,\r\n",
                {"line 2, Level: a PLC message has no level; leave it empty",
                 "line 3, Level: \"4\" is not a level from 0 to 3",
                 "line 4, Level: \"\" is not a level from 0 to 4"}},
        RowCase{"TextLengthAndItemsWhereNoneMayBe",
                "2,PLC,,123456789012345678901,,,,,,,,,,,\r\n"
                "250,Folder,1,{1:#}2345678901234567890,,,,,,,,,,,\r\n",
                {"line 2, Text: 21 characters, but a VyDuo message holds at most 20",
                 "line 3, Text: 20 characters, but a VyDuo folder name holds at most 19",
                 "line 3, Text: a folder holds no data items"}},
        RowCase{"DigitsAndDecimalPoint",
                "2,PLC,,{1:###}{1:###},,,,,,,,,,,\r\n4,PLC,,{1:#.}{1:#.},,,,,,,,,,,\r\n",
                {"line 2, Text: data item 1 has 6 digits; at most 5",
                 "line 3, Text: a text has at most one decimal point, right after a digit of data "
                 "item 1"}},
        RowCase{"CellsOfAnItemTheTextLacks",
                "2,PLC,,plain,N7:1,BCD,,,,,,N7:2,,,Binary\r\n",
                {"line 2, Item 1 Address: the text holds no data item 1; leave it empty",
                 "line 2, Item 1 Type: the text holds no data item 1; leave it empty",
                 "line 2, Item 2 Address: the text holds no data item 2; leave it empty",
                 "line 2, Item 3 Type: the text holds no data item 3; leave it empty"}},
        RowCase{"WordsOfTheColumns",
                "2,PLC,,{1:#},N7:1,Float,Sometimes,,,Maybe,,,,,\r\n",
                {"line 2, Item 1 Type: \"Float\" is not BCD or Binary",
                 "line 2, Item 1 Access: \"Sometimes\" is not Read/Write, Read Only or Write Only",
                 "line 2, Item 1 Password: \"Maybe\" is not empty, Local or PLC"}},
        RowCase{"Limits",
                "2,PLC,,{1:#},N7:1,BCD,,5,,,,,,,\r\n4,PLC,,{1:#},N7:1,BCD,,10,5,,,,,,\r\n"
                "5,PLC,,{1:#},N7:1,BCD,,0,10000,,,,,,\r\n",
                {"line 2, Item 1 Max: give Item 1 Min and Item 1 Max together, or neither",
                 "line 3, Item 1 Max: \"5\" is not a whole number from 10 to 9999",
                 "line 4, Item 1 Max: \"10000\" is not a whole number from 0 to 9999"}},
        RowCase{"AddressesThroughThePlugIn",
                "2,PLC,,{1:#} {2:#},N8:0,,,,,,,B3:1/2,,,\r\n",
                {"line 2, Item 1 Address: the PLC does not take \"N8:0\": Error T02_3:  Invalid "
                 "Address (Invalid file number)",
                 "line 2, Item 2 Address: the PLC does not take \"B3:1/2\": Error Z007: Discrete "
                 "addresses are not allowed here."}},
        RowCase{"DecimalPointCell",
                "2,PLC,,{1:#},N7:1,,,,,,N7:2,,,,\r\n4,PLC,,{1:#},N7:1,,,,,,8,,,,\r\n",
                {"line 2, Item 1 Decimal Point: a PLC address of the decimal point needs its place "
                 "in the text ({1:###.})",
                 "line 3, Item 1 Decimal Point: \"8\" is not a number of decimal places from 1 to "
                 "7"}},
        RowCase{"DuplicateNumbersAndALongRow",
                "2,PLC,,a,,,,,,,,,,,\r\n2,PLC,,b,,,,,,,,,,,\r\n4,PLC,,c,,,,,,,,,,,,\r\n",
                {"line 3, Number: message 2 is on line 2 already",
                 "line 4: 16 cells, but the header names 15 columns"}},
        RowCase{"LocalTree",
                "250,Local,3,a,,,,,,,,,,,\r\n249,Folder,1,b,,,,,,,,,,,\r\n248,Local,3,c,,,,,,,,,,,\r\n",
                {"line 2, Level: level 3 stands below a message, not a folder",
                 "line 4, Level: level 3 needs a folder at level 2 above it"}},
        RowCase{"PlcNumbersLeftByTheLocalEntries",
                "250,Local,2,x,,,,,,,,,,,\r\n254,PLC,,a,,,,,,,,,,,\r\n",
                {"line 3, Number: with 3 local messages and folders, PLC messages are numbered "
                 "1 to 253"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The row numbered 3 takes the place of message 3, number 5 is slotted in between 3 and 7, and
// entries the rows do not mention stay, the local tree included.
TEST_F(MessageCsv, MergeReplacesAndAddsByNumberAndKeepsTheRest) {
    const MessageImport result =
        import("3,PLC,,Level {1:###.},n7:10,BCD,Read Only,,,,N7:11,,,,\r\n5,PLC,,Fifth,,,,,,,,,,,\r\n");
    ASSERT_TRUE(result.ok()) << result.problems.front();
    ASSERT_TRUE(result.changed());
    const auto& messages = result.panel->messages();
    std::vector<int> numbers;
    for (const TVyMessage& message : messages) numbers.push_back(message.number());
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 5, 7, 256, 255}));
    const TVyReadWriteTag& item = messages[1].dataItem1();
    EXPECT_EQ(item.address(), "N7:10");  // the plug-in's form
    // The words of the cells are stored as numbers: BCD is 0 and, further down, Read Only is 1.
    EXPECT_EQ(item.valueKind(), 0);
    // The dot in {1:###.} gives the place and the Decimal Point cell gives the address; together
    // they make the point PLC-controlled.
    EXPECT_TRUE(item.options().plcControlledDecimalPoint);
    EXPECT_EQ(item.decimalPointAddress().address(), "N7:11");
    // The old message had the limits 0 to 100. Empty Min and Max cells clear them instead of
    // keeping the old values.
    EXPECT_FALSE(item.options().rangeGiven);
    EXPECT_EQ(item.options().accessType, 1);
    EXPECT_EQ(result.panel->firstLocalMessageNumber(), 8);
    // The project's own panel is untouched until the caller puts the new one.
    EXPECT_EQ(panel().messages().size(), 5u);
}

// A PLC message keeps the number from the file, while the local entries use theirs only for
// sorting and are then numbered down from 256.
TEST_F(MessageCsv, ReplaceKeepsOnlyTheFileAndNumbersTheTreeAsTheEditorDoes) {
    const MessageImport result = import(
        "2,PLC,,Two,,,,,,,,,,,\r\n"
        "240,Folder,1,Menu,,,,,,,,,,,\r\n"
        "230,Local,2,Inside,,,,,,,,,,,\r\n"
        "250,Local,1,First of the tree,,,,,,,,,,,\r\n",
        ImportMode::Replace);
    ASSERT_TRUE(result.ok()) << result.problems.front();
    ASSERT_TRUE(result.changed());
    std::vector<std::pair<int, std::string>> stored;
    for (const TVyMessage& message : result.panel->messages()) {
        stored.emplace_back(message.number(), message.text());
    }
    // By falling number the local rows are 250, 240, 230, whatever their order in the file, and
    // they become 256, 255 and 254. The folder stays directly above its level 2 message.
    EXPECT_EQ(stored, (std::vector<std::pair<int, std::string>>{
                          {2, "Two"}, {256, "First of the tree"}, {255, "Menu"}, {254, "Inside"}}));
    EXPECT_EQ(result.panel->firstLocalMessageNumber(), 3);
}

// An export read back counts as no change in either mode, although all five rows are read. Replace
// also renumbers the tree, which alters nothing here because 256 and 255 already run down without
// a gap.
TEST_F(MessageCsv, TheSameRowsChangeNothing) {
    for (const ImportMode mode : {ImportMode::Merge, ImportMode::Replace}) {
        const MessageImport result = importMessages(exportMessages(panel()), "m.csv", panel(), mode);
        EXPECT_TRUE(result.ok());
        EXPECT_FALSE(result.changed());
        EXPECT_EQ(result.rows, 5);
    }
}

// Such a problem stands alone in the list, with no row problems beside it. The cases also fix
// which check wins: "Number,Colour" and "Number,Number" lack columns too, yet only the unknown or
// doubled name is reported. A byte order mark with a blank line counts as empty.
TEST_F(MessageCsv, WholeFileProblemsComeAlone) {
    const struct {
        std::string csv;
        std::string problem;
    } cases[] = {
        {"", "m.csv is empty: a message spreadsheet starts with a header row"},
        {"\xEF\xBB\xBF\r\n", "m.csv is empty: a message spreadsheet starts with a header row"},
        {"Number,Kind\r\n", "m.csv lacks the column(s) \"Level\", \"Text\", \"Item 1 Address\", "
                            "\"Item 1 Type\", \"Item 1 Access\", \"Item 1 Min\", \"Item 1 Max\", "
                            "\"Item 1 Password\", \"Item 1 Decimal Point\", \"Item 2 Address\", "
                            "\"Item 2 Type\", \"Item 3 Address\", \"Item 3 Type\""},
        {"Number,Colour\r\n", "m.csv has a column Kalvo does not know: \"Colour\""},
        {"Number,Number\r\n", "m.csv has the column \"Number\" twice"},
        {kHeader + "1,PLC,,\"open\r\n", "m.csv is not a CSV file: line 2: a quoted cell has no closing quote"},
        {kHeader + "1,PLC,,Caf\xE9,,,,,,,,,,,\r\n",
         "m.csv is not UTF-8 text (line 2): save it as CSV with the UTF-8 character set"},
    };
    for (const auto& c : cases) {
        const MessageImport result = importMessages(c.csv, "m.csv", panel(), ImportMode::Merge);
        EXPECT_EQ(result.problems, std::vector<std::string>{c.problem}) << c.csv;
        EXPECT_FALSE(result.changed());
    }
}

// Cells are matched by header name, not by position. The row's number is 1, so it replaces the
// first message and its text turns up at the front.
TEST_F(MessageCsv, ColumnsMayStandInAnyOrder) {
    const std::string reordered =
        "Text,Number,Kind,Level,Item 3 Type,Item 3 Address,Item 2 Type,Item 2 Address,"
        "Item 1 Decimal Point,Item 1 Password,Item 1 Max,Item 1 Min,Item 1 Access,Item 1 Type,"
        "Item 1 Address\r\nNew first,1,PLC,,,,,,,,,,,,\r\n";
    const MessageImport result = importMessages(reordered, "m.csv", panel(), ImportMode::Merge);
    ASSERT_TRUE(result.ok()) << result.problems.front();
    ASSERT_TRUE(result.changed());
    EXPECT_EQ(result.panel->messages().front().text(), "New first");
}

TEST(MessageCsvLimits, TheAddressThatPassesThreeHundredIsNamed) {
    QTemporaryDir folder;
    TestProjects projects(folder.path().toStdString());
    const PluginMessageRouter router(projects.ui(), dexmorPath());
    auto project = projects.maximalProject(panel_model::VyDuo, testPlc("Orvane"));
    TVyPanel& panel = *project->currentPanel();
    // The panel must be exactly full: with an address to spare, the import below would be
    // accepted.
    ASSERT_EQ(panel.addressCount(), kMaxAddressesPerPanel);
    const std::string csv = exportMessages(panel);
    // A plain message gains a data item: one address too many.
    const TVyMessage& plain = *std::find_if(
        panel.messages().begin(), panel.messages().end(),
        [](const TVyMessage& message) { return message.addressCount() == 1; });
    // N7:1 fills Item 1 Address and, nine commas on, N7:2 lands in Item 3 Address. The message
    // goes from one address to two, which makes 300 - 1 + 2 = 301.
    const std::string row = std::to_string(plain.number()) +
                            ",PLC,,x {1:#} {3:#},N7:1,,,,,,,,,N7:2,\r\n";
    const MessageImport result =
        importMessages(kHeader + row, "m.csv", panel, ImportMode::Merge);
    EXPECT_EQ(result.problems,
              std::vector<std::string>{"line 2, Text: the panel would use 301 PLC addresses; at "
                                       "most 300"});
    // Exactly 300 addresses are still accepted, so the limit itself is allowed.
    EXPECT_TRUE(importMessages(csv, "m.csv", panel, ImportMode::Replace).ok());
}

// The Korvo example names its addresses by tag names from its map.
TEST(MessageCsvTagNames, CellsHoldTagNamesOfTheMap) {
    QTemporaryDir folder;
    TestProjects projects(folder.path().toStdString());
    const PluginMessageRouter router(projects.ui(), dexmorPath());
    KorvoTagMapServices tagMaps(projects.ui());
    ProjectDocument document(projects.ui(), &projects.services(), &tagMaps);
    ASSERT_TRUE(document.open(test::stageDir() + "/examples/vyquad-korvo.kvx"));
    TVyPanel& panel = *document.project()->currentPanel();
    const std::string csv = exportMessages(panel);
    EXPECT_NE(csv.find("2,PLC,,Inlet flow {1:####} l/s,Inlet_Flow,Binary,Read Only"),
              std::string::npos)
        << csv;
    const MessageImport result = importMessages(
        kHeader + "2,PLC,,Flow {1:####},Tank_Level,,,,,,,,,,\r\n3,PLC,,x {1:#},N7:0,,,,,,,,,,\r\n",
        "m.csv", panel, ImportMode::Merge);
    EXPECT_EQ(result.problems,
              std::vector<std::string>{"line 3, Item 1 Address: the tag map has no tag name \"N7:0\""});
    const MessageImport good = importMessages(
        kHeader + "2,PLC,,Flow {1:####},Tank_Level,,,,,,,,,,\r\n", "m.csv", panel, ImportMode::Merge);
    ASSERT_TRUE(good.changed());
    const TVyTag& item = good.panel->messages()[1].dataItem1();
    EXPECT_EQ(item.tagName(), "Tank_Level");
    // The import stores both the name from the cell and the address the map gives for it.
    EXPECT_EQ(item.address(), document.project()->tagMaps().general.entries.at("Tank_Level"));
}

}  // namespace
}  // namespace kalvo::interchange
