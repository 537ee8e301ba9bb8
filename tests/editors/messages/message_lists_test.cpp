// The numbering, counting and tree rules of Message edit, on the lists alone.
#include "editors/messages/message_lists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/scripted_interaction.h"
#include "model/message_markers.h"
#include "model/plc_services.h"
#include "model/project.h"
#include "model/project_file.h"

namespace kalvo::editors {
namespace {

// A project with one panel to fill. The project must stay declared before the reference: members
// are initialised in the order of declaration, and the panel is created by calling the project.
struct Panel {
    explicit Panel(PANEL_TYPE model = panel_model::VyQuad) : panel(project.addPanel(model)) {}
    TVyMessage& plc(int number, std::string text = "M") {
        TVyMessage& message = panel.addMessage();
        message.setNumber(number);
        message.setPlcMessage(true);
        message.setText(std::move(text));
        return message;
    }
    // Sets no number and leaves the PLC flag as addMessage made it; the level says where the
    // record belongs in the tree.
    TVyMessage& local(int level, bool folder = false, std::string text = "L") {
        TVyMessage& message = panel.addMessage();
        message.setLevel(static_cast<std::uint16_t>(level));
        message.setFolder(folder);
        message.setText(std::move(text));
        return message;
    }
    TVyProject project;
    TVyPanel& panel;
};

std::vector<int> numbersOf(const MessageLists& lists) {
    std::vector<int> numbers;
    for (int row = 0; row < lists.plcCount(); ++row) numbers.push_back(lists.plcAt(row).number());
    return numbers;
}

// A selectedRow of -1 means no selection. The highest allowed number is 256 less the tree entries,
// and the shown count is the highest PLC number plus the tree entries.
struct NumberingCase {
    const char* name;
    std::vector<int> plc;
    int locals;
    int selectedRow;
    int next;  // what Add next gives
    int highestAllowed;
    int shownCount;
};

class Numbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(Numbering, FollowsTheListAndTheTree) {
    const NumberingCase& c = GetParam();
    Panel p;
    for (int number : c.plc) p.plc(number);
    for (int i = 0; i < c.locals; ++i) p.local(1);
    MessageLists lists(p.panel);
    EXPECT_EQ(lists.nextPlcNumber(c.selectedRow), c.next);
    EXPECT_EQ(lists.highestAllowedPlcNumber(), c.highestAllowed);
    EXPECT_EQ(lists.shownCount(), c.shownCount);
    // Counts actual records, unlike the shown count: for {1, 2, 10} this is 3 while the shown
    // count is 10.
    EXPECT_EQ(lists.entryCount(), static_cast<int>(c.plc.size()) + c.locals);
}

// The next number starts one above the selected row's, or the last row's without a selection, and
// moves up past used ones. Row 2 of {1, 2, 5, 6, 7} holds 5, which gives 8; {1, 2, 5} gives 6, as
// the free 3 and 4 lie below the start. For {9, 3}, row 0 already means 3 because the list is
// sorted when read, hence 4.
INSTANTIATE_TEST_SUITE_P(
    MessageEdit, Numbering,
    ::testing::Values(NumberingCase{"EmptyListStartsAtOne", {}, 0, -1, 1, 256, 0},
                      NumberingCase{"SixLocalEntriesLeave250", {}, 6, -1, 1, 250, 6},
                      NumberingCase{"GapsCountAsBlankMessages", {1, 2, 10}, 0, -1, 11, 256, 10},
                      NumberingCase{
                          "AfterFiveStepsPastUsedNumbers", {1, 2, 5, 6, 7}, 0, 2, 8, 256, 7},
                      NumberingCase{"AfterFiveIntoTheGap", {1, 2, 5}, 0, 2, 6, 256, 5},
                      NumberingCase{"NothingSelectedFollowsTheLastRow", {3, 9}, 2, -1, 10, 254, 11},
                      NumberingCase{"UnsortedFileComesSorted", {9, 3}, 0, 0, 4, 256, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// lo and hi are the neighbours and not free themselves: {4, 9} offers 5 to 8. Before the first row
// lo is 0. Both are ignored when no gap is expected.
struct GapCase {
    const char* name;
    std::vector<int> plc;
    int row;
    bool gap;
    int lo, hi;
};

class Gaps : public ::testing::TestWithParam<GapCase> {};

TEST_P(Gaps, InsertNeedsAFreeNumberBeforeTheRow) {
    const GapCase& c = GetParam();
    Panel p;
    for (int number : c.plc) p.plc(number);
    MessageLists lists(p.panel);
    const auto gap = lists.gapBefore(c.row);
    ASSERT_EQ(gap.has_value(), c.gap);
    if (gap) {
        EXPECT_EQ(gap->lo, c.lo);
        EXPECT_EQ(gap->hi, c.hi);
    }
}

// A first message 1 has no room because nothing lies between 0 and 1, and 1 and 2 are adjacent in
// the same way. Row -1 must give no gap rather than reach outside the list.
INSTANTIATE_TEST_SUITE_P(MessageEdit, Gaps,
                         ::testing::Values(GapCase{"BeforeThreeAfterOne", {1, 3}, 1, true, 1, 3},
                                           GapCase{"BeforeNineAfterFour", {4, 9}, 1, true, 4, 9},
                                           GapCase{"FirstRowFour", {4}, 0, true, 0, 4},
                                           GapCase{"FirstRowTwo", {2}, 0, true, 0, 2},
                                           GapCase{"FirstRowOne", {1, 2}, 0, false, 0, 0},
                                           GapCase{"Consecutive", {1, 2}, 1, false, 0, 0},
                                           GapCase{"NothingSelected", {5}, -1, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tree of the table's cases: root, folders at depths 1 to 3, a message
// under each, and a message at depth 4.
struct TreeCase {
    const char* name;
    int flat;
    TreeCommands expected;
};

class TreeAvailability : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreeAvailability, FollowsDepthAndKind) {
    Panel p;
    p.local(1, true, "F1");   // flat 1
    p.local(2, true, "F2");   // flat 2
    p.local(3, true, "F3");   // flat 3
    p.local(4, false, "M4");  // flat 4
    p.local(3, false, "M3");  // flat 5
    p.local(1, false, "M1");  // flat 6
    MessageLists lists(p.panel);
    // The root counts as position 0, so six records make seven entries. Each case picks its entry
    // by position, so a different layout would test the wrong one.
    ASSERT_EQ(lists.localSize(), 7);
    const TreeCommands got = lists.treeCommands(GetParam().flat);
    const TreeCommands& want = GetParam().expected;
    EXPECT_EQ(got.addFolder, want.addFolder);
    EXPECT_EQ(got.addMessage, want.addMessage);
    EXPECT_EQ(got.insertFolder, want.insertFolder);
    EXPECT_EQ(got.insertMessage, want.insertMessage);
    EXPECT_EQ(got.remove, want.remove);
    EXPECT_EQ(got.cutCopy, want.cutCopy);
}

// Adding needs a folder or the root, and a new folder must end up at depth 3 or less. Inserting
// creates a sibling, so a folder may go before an entry at depth 3 but not before one at depth 4.
// Cut and copy are offered for messages and not for folders, and the root can be neither removed
// nor preceded.
INSTANTIATE_TEST_SUITE_P(
    MessageEdit, TreeAvailability,
    ::testing::Values(TreeCase{"Root", 0, {true, true, false, false, false, false}},
                      TreeCase{"FolderDepth1", 1, {true, true, true, true, true, false}},
                      TreeCase{"FolderDepth2", 2, {true, true, true, true, true, false}},
                      TreeCase{"FolderDepth3", 3, {false, true, true, true, true, false}},
                      TreeCase{"MessageDepth4", 4, {false, false, false, true, true, true}},
                      TreeCase{"MessageDepth3", 5, {false, false, true, true, true, true}},
                      TreeCase{"MessageDepth1", 6, {false, false, true, true, true, true}},
                      TreeCase{"NothingSelected", -1, {false, false, false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Any PLC the file names counts as installed; nothing here checks addresses.
class AnyPlcInstalled : public PlcServices {
  public:
    std::optional<InstalledPlc> findInstalled(std::uint8_t, std::uint8_t) override {
        return InstalledPlc{"PLC", "none"};
    }
    std::unique_ptr<PlcPlugin> load(const std::string&) override { return nullptr; }
};

TEST(MessageTree, OpensTheLocalFolderFixtureAsStored) {
    // Binary mode keeps the bytes as stored, without any translation of line endings.
    std::ifstream file(
        std::string(KALVO_TEST_SOURCE_DIR) + "/tests/model/fixtures/good/local_folders.kvx",
        std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Declared before the project that is given its address, so that it is destroyed after it.
    AnyPlcInstalled plcs;
    TVyProject project(&plcs);
    ScriptedInteraction ui;
    // Has to stop the test on failure, because front() below needs at least one panel.
    ASSERT_TRUE(readProject(text.str(), project, ui, nullptr));
    MessageLists lists(*project.panels().front());
    std::vector<std::pair<std::string, int>> tree;
    for (int flat = 0; flat < lists.localSize(); ++flat) {
        // Keeps the first word of each text. Without a space find returns npos, and substr then
        // keeps the whole text.
        std::string text = lists.localAt(flat).message->text();
        tree.emplace_back(text.substr(0, text.find(' ')), lists.localAt(flat).depth);
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"Local", 0}, {"Settings", 1}, {"Speed", 2}, {"Advanced", 2}, {"Limit", 3}, {"About", 1}};
    EXPECT_EQ(tree, expected);
    // Position 4 is "Limit" and its parent "Advanced" is at 3. "Settings" at 1 has two children,
    // as "Limit" is a grandchild and does not count.
    EXPECT_EQ(lists.parentOf(4), 3);
    EXPECT_EQ(lists.childCount(1), 2);
}

// Levels the tree cannot hold still give every record a place.
TEST(MessageTree, LevelsWithoutAParentAreBroughtIn) {
    // Level 3 with just the root above it becomes 1, and level 0 also becomes 1 because the root's
    // place is taken. Level 2 fits under the folder "zero". Level 9 follows a message, which
    // cannot hold children, and so becomes its sibling at depth 2.
    Panel p;
    p.local(3, false, "deep");  // no parent at depth 2
    p.local(0, true, "zero");   // below the root
    p.local(2, false, "child");
    p.local(9, false, "far");  // under a message: its sibling
    MessageLists lists(p.panel);
    std::vector<int> depths;
    for (int flat = 1; flat < lists.localSize(); ++flat)
        depths.push_back(lists.localAt(flat).depth);
    EXPECT_EQ(depths, (std::vector<int>{1, 1, 2, 2}));
}

TEST(MessageTree, AddInsertAndDeleteKeepThePreOrder) {
    Panel p;
    p.local(1, true, "A");
    p.local(2, false, "a1");
    p.local(1, false, "B");
    MessageLists lists(p.panel);
    // The tree is root, A, a1, B at 0 to 3. The new child goes behind a1, at 3, and pushes B to 4.
    const int added = lists.addChild(1, lists.newRecord(false, false));  // end of A's subtree
    EXPECT_EQ(added, 3);
    EXPECT_EQ(lists.localAt(added).depth, 2);
    // Everything from A onwards moves down by one: A is now at 2, and its subtree reaches to 4.
    // Positions obtained before an insertion no longer hold after it.
    const int inserted = lists.insertBefore(1, lists.newRecord(false, true));
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(lists.localAt(1).depth, 1);
    EXPECT_EQ(lists.rowOf(2), 1);  // A moved down one row

    // Deleting a folder takes its whole subtree and nothing else.
    ASSERT_TRUE(lists.hasChildren(2));
    lists.removeSubtree(2);
    std::vector<std::string> left;
    for (int flat = 1; flat < lists.localSize(); ++flat)
        left.push_back(lists.localAt(flat).message->text());
    EXPECT_EQ(left, (std::vector<std::string>{"New", "B"}));
    // Removing the root must do nothing at all: the root, "New" and "B" remain.
    lists.removeSubtree(0);
    EXPECT_EQ(lists.localSize(), 3) << "the root stays";
}

// PLC and tree records are mixed on purpose. Saving into the panel they were read from must
// replace its records, four for four, and not append to them.
TEST(MessageSave, PlcInOrderThenTreeNumberedDownFrom256) {
    Panel p;
    p.plc(7);
    p.local(1, true, "F");
    p.plc(3);
    p.local(2, false, "m");
    MessageLists lists(p.panel);
    lists.saveTo(p.panel);
    const auto& saved = p.panel.messages();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0].number(), 3);
    EXPECT_EQ(saved[1].number(), 7);
    EXPECT_EQ(saved[2].number(), 256);
    EXPECT_TRUE(saved[2].isFolder());
    EXPECT_EQ(saved[2].level(), 1);
    EXPECT_EQ(saved[3].number(), 255);
    EXPECT_EQ(saved[3].level(), 2);
    // One above the highest PLC number, 7 + 1. The empty panel below follows the same rule with 0
    // as the highest, which gives 1.
    EXPECT_EQ(p.panel.firstLocalMessageNumber(), 8);
    EXPECT_TRUE(p.project.isChanged());

    Panel empty;
    MessageLists none(empty.panel);
    none.saveTo(empty.panel);
    EXPECT_EQ(empty.panel.firstLocalMessageNumber(), 1);
}

TEST(MessageAddresses, CountFixedItemsDecimalPointsAndThePasswordRegister) {
    Panel p(panel_model::VyDuoP);  // five fixed addresses
    TVyMessage& one = p.plc(1, "\xFF\xFF\xFC \xFE \xFD");
    one.dataItem1().options().plcControlledDecimalPoint = true;
    p.local(1, false, "\xFE");
    MessageLists lists(p.panel);
    // The sums are written in parts: the model's fixed addresses, then the PLC message, then the
    // tree message.
    EXPECT_EQ(lists.addressCount(), 5 + 4 + 1);

    // Works on a copy, so the stored message stays as it was. The count takes the copy in place of
    // the stored message, and the total therefore grows by the password register alone.
    TVyMessage edited(lists.plcAt(0));
    edited.dataItem1().options().passwordProtected = true;
    edited.dataItem1().options().localPassword = false;
    EXPECT_EQ(lists.addressCount(&lists.plcAt(0), &edited), 5 + 4 + 1 + 1)
        << "a PLC password asks for the password register";
    auto added = lists.newRecord(true, false);
    added->setText("\xFF\xFE");
    // Without a message to replace, the new one counts on top. The password register is gone from
    // the sum again, as the edited copy was never put into the lists.
    EXPECT_EQ(lists.addressCount(nullptr, added.get()), 5 + 4 + 1 + 2);
}

TEST(MessagePlcList, InsertKeepsNumberOrder) {
    Panel p;
    p.plc(2);
    p.plc(8);
    MessageLists lists(p.panel);
    auto record = lists.newRecord(true, false);
    record->setNumber(5);
    // The record is handed over, and the row where it landed comes back: 5 goes between 2 and 8,
    // at row 1.
    EXPECT_EQ(lists.insertPlc(std::move(record)), 1);
    EXPECT_EQ(numbersOf(lists), (std::vector<int>{2, 5, 8}));
    // Changing a number does not move the message, so sortPlc has to run before rows can be relied
    // on again.
    lists.plcAt(0).setNumber(9);
    lists.sortPlc();
    EXPECT_EQ(numbersOf(lists), (std::vector<int>{5, 8, 9}));
    EXPECT_TRUE(lists.plcNumberUsed(8));
    // The second argument is left out of the search. Row 1 is the message numbered 8, so it does
    // not clash with its own number.
    EXPECT_FALSE(lists.plcNumberUsed(8, &lists.plcAt(1)));
}

}  // namespace
}  // namespace kalvo::editors
