// Entering data item 1: the start value, UP/DOWN, digits, CLR, ranges, the
// beeper, BACK, passwords, write-only items.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "runtime_fixture.h"

namespace kalvo::test {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// A VyDuoP (the keypad model) on line registers N7:0 and N7:1.
std::unique_ptr<TVyProject> entryProject(PanelBuilder builder, bool beeper = true) {
    // Messages 1 to 6 each stand for one kind of item: with a range, behind the local password,
    // behind the PLC's password, read-only, write-only, and with a PLC decimal point but no range.
    TVyPanel& panel = builder.panel();
    assignAddress(panel.lineRegisters()[0], "N7:0");
    assignAddress(panel.lineRegisters()[1], "N7:1");
    assignAddress(panel.plcPasswordRegister(), "N7:5", value_kind::BcdWord);
    panel.setLocalPassword(4711);
    panel.setBeeperEnabled(beeper);

    // The field holds four digits but the range ends at 500, so 1234 can be typed in full and is
    // refused only on ENTER.
    auto& set = builder.item1(builder.plcMessage(1, "Set \xFF\xFF\xFF\xFF"), "N7:10").options();
    set.rangeGiven = true;
    set.lowerLimit = 10;
    set.upperLimit = 500;
    auto& local = builder.item1(builder.plcMessage(2, "Pwd \xFF\xFF\xFF"), "N7:11").options();
    local.passwordProtected = true;
    // This flag chooses the password: true asks for the panel's own 4711, false for the number in
    // the PLC's register N7:5.
    local.localPassword = true;
    auto& plc = builder.item1(builder.plcMessage(3, "Plc \xFF\xFF\xFF"), "N7:12").options();
    plc.passwordProtected = true;
    plc.localPassword = false;
    builder.item1(builder.plcMessage(4, "Ro \xFF\xFF"), "N7:13").options().accessType =
        access_type::ReadOnly;
    builder.item1(builder.plcMessage(5, "Wo \xFF\xFF\xFF"), "N7:14").options().accessType =
        access_type::WriteOnly;
    TVyMessage& point = builder.plcMessage(6, "Dp \xFF\xFF\xFF\xFC");
    builder.item1(point, "N7:15");
    point.dataItem1().options().plcControlledDecimalPoint = true;
    assignAddress(point.dataItem1().decimalPointAddress(), "N7:16");
    builder.local(1, "Menu");
    return builder.take();
}

// The values are set first, then the keys are pressed, and the remaining fields are checked
// afterwards. A case that leaves out beeps expects none.
struct EntryCase {
    const char* name;
    Values values;  // N7:0 (the message on line 1) among them
    const char* keys;
    std::string line;
    bool entering;
    std::pair<std::string, std::string> stored;  // what the PLC holds afterwards
    std::uint64_t beeps = 0;
};

// The start value is pulled into the range, so 5 opens as 10 and 9000 as 500, but the PLC keeps
// its old value until ENTER. The first digit typed replaces the start value, and digits beyond the
// field's width are dropped: 1 2 3 4 5 leaves 1234. Typing and CLR may leave the range, since the
// limits are checked on ENTER; a refused value beeps and the entry stays open. Without a range, UP
// stops at 65535, which this three-digit field can only show as stars.
TEST_F(RuntimeTest, EnteringAValueKeepsToItsRangeAndWritesOnEnter) {
    const auto project = entryProject(builder(panel_model::VyDuoP));
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    const Values set42{{"N7:10", "42"}, {"N7:0", "1"}};
    const std::vector<EntryCase> cases{
        {"shows the item's value", set42, "ENTER", "Set   42", true, {"N7:10", "42"}},
        {"UP adds 1, nothing written yet", set42, "ENTER UP UP", "Set   44", true, {"N7:10", "42"}},
        {"ENTER writes", set42, "ENTER UP ENTER", "Set   43", false, {"N7:10", "43"}},
        {"starts at the lower limit", {{"N7:10", "5"}, {"N7:0", "1"}}, "ENTER", "Set   10", true,
         {"N7:10", "5"}},
        {"starts at the upper limit", {{"N7:10", "9000"}, {"N7:0", "1"}}, "ENTER", "Set  500",
         true, {"N7:10", "9000"}},
        {"UP stops at the upper limit", {{"N7:10", "499"}, {"N7:0", "1"}}, "ENTER UP UP UP ENTER",
         "Set  500", false, {"N7:10", "500"}},
        {"DOWN stops at the lower limit", {{"N7:10", "11"}, {"N7:0", "1"}},
         "ENTER DOWN DOWN DOWN ENTER", "Set   10", false, {"N7:10", "10"}},
        {"digits shift in from the right", set42, "ENTER 1 2 3", "Set  123", true, {"N7:10", "42"}},
        {"as many digits as the field has", set42, "ENTER 1 2 3 4 5 ENTER", "Set 1234", true,
         {"N7:10", "42"}, 1},
        {"a value out of range is refused with a beep", set42, "ENTER 9 ENTER", "Set    9", true,
         {"N7:10", "42"}, 1},
        {"and entering goes on", set42, "ENTER 9 ENTER CLR 2 0 ENTER", "Set   20", false,
         {"N7:10", "20"}, 1},
        {"CLR sets 0", set42, "ENTER CLR", "Set    0", true, {"N7:10", "42"}},
        {"BACK leaves without writing", set42, "ENTER UP BACK", "Set   42", false, {"N7:10", "42"}},
        {"the point key does nothing", set42, "ENTER 1 . 2", "Set   12", true, {"N7:10", "42"}},
        {"no range: up to the kind's largest", {{"N7:15", "65535"}, {"N7:0", "6"}},
         "ENTER UP ENTER", "Dp ****", false, {"N7:15", "65535"}},
        {"no range: not below 0", {{"N7:15", "0"}, {"N7:0", "6"}}, "ENTER DOWN ENTER", "Dp    0",
         false, {"N7:15", "0"}},
        {"the PLC's decimal point while entering", {{"N7:16", "1"}, {"N7:0", "6"}}, "ENTER 4 5",
         "Dp  4.5", true, {"N7:15", "0"}},
        {"read-only items take no value", {{"N7:13", "7"}, {"N7:0", "4"}}, "ENTER UP ENTER",
         "Ro  7", false, {"N7:13", "7"}},
        {"write-only items show what was entered", {{"N7:0", "5"}}, "ENTER 4 2 ENTER", "Wo  42",
         false, {"N7:14", "42"}},
        {"local password: stars while typing", {{"N7:11", "3"}, {"N7:0", "2"}}, "ENTER 4 7",
         "Password: **", true, {"N7:11", "3"}},
        {"local password: right", {{"N7:11", "3"}, {"N7:0", "2"}}, "ENTER 4 7 1 1 ENTER UP ENTER",
         "Pwd   4", false, {"N7:11", "4"}},
        {"local password: wrong", {{"N7:11", "3"}, {"N7:0", "2"}}, "ENTER 1 2 ENTER",
         "Wrong password", false, {"N7:11", "3"}},
        {"wrong password stays until the next key", {{"N7:11", "3"}, {"N7:0", "2"}},
         "ENTER 1 ENTER DOWN", "Pwd   3", false, {"N7:11", "3"}},
        {"CLR clears the typed password", {{"N7:11", "3"}, {"N7:0", "2"}},
         "ENTER 9 CLR 4 7 1 1 ENTER", "Pwd   3", true, {"N7:11", "3"}},
        {"BACK leaves the password", {{"N7:11", "3"}, {"N7:0", "2"}}, "ENTER 4 BACK", "Pwd   3",
         false, {"N7:11", "3"}},
        {"PLC password: right", {{"N7:5", "1234"}, {"N7:0", "3"}}, "ENTER 1 2 3 4 ENTER 7 ENTER",
         "Plc   7", false, {"N7:12", "7"}},
        {"PLC password: wrong", {{"N7:5", "1234"}, {"N7:0", "3"}}, "ENTER 4 3 2 1 ENTER",
         "Wrong password", false, {"N7:12", "0"}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases rely on starting afresh: "PLC password: wrong" expects 0 in N7:12 although the
        // case before it wrote 7 there, and the beeps are counted per case.
        run.restart();
        for (const auto& [name, value] : c.values) run.set(name, value);
        run.keys(c.keys);
        EXPECT_EQ(run.line(1), c.line);
        // The line alone does not tell whether a value was written: "Set   44" shows while N7:10
        // still holds 42. The entry state and the stored value settle it.
        EXPECT_EQ(run.panel().entering(), c.entering);
        EXPECT_EQ(run.value(c.stored.first), c.stored.second);
        EXPECT_EQ(run.panel().beeps(), c.beeps);
    }
}

TEST_F(RuntimeTest, InPlcModeEnterTakesTheFirstLineWhoseItemTakesAValue) {
    const auto project = entryProject(builder(panel_model::VyDuoP));
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    run.set("N7:0", "4");  // read only
    run.set("N7:1", "1");
    run.set("N7:10", "42");
    run.keys("ENTER UP ENTER");
    EXPECT_EQ(run.line(2), "Set   43");
    EXPECT_EQ(run.value("N7:10"), "43");
    EXPECT_EQ(run.panel().lastWritten(), run.point("N7:10"));

    // The PLC puts another message on the line: the entry ends unwritten.
    run.keys("ENTER UP");
    run.set("N7:1", "4");
    EXPECT_FALSE(run.panel().entering());
    // Bringing message 1 back does not resume the entry: the line shows the stored 43, not the 44
    // that was being entered.
    run.set("N7:1", "1");
    EXPECT_EQ(run.line(2), "Set   43");

    // A write-only item takes up from what was entered last.
    run.set("N7:1", "5");
    // The first two ENTERs open the entry and write 7; the third opens it again at 7, UP makes 8,
    // and the last ENTER writes it.
    run.keys("ENTER 7 ENTER ENTER UP ENTER");
    EXPECT_EQ(run.value("N7:14"), "8");
}

TEST_F(RuntimeTest, ARefusedValueBeepsOnlyWhenThePanelsBeeperIsOn) {
    const auto project = entryProject(builder(panel_model::VyDuoP), false);
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    run.set("N7:0", "1");
    run.keys("ENTER 9 ENTER");
    // The 9 lies below the lower limit of 10, so it is refused and the entry stays open just as
    // with the beeper on; only the beep is missing.
    EXPECT_TRUE(run.panel().entering());
    EXPECT_EQ(run.panel().beeps(), 0u);
}

}  // namespace
}  // namespace kalvo::test
