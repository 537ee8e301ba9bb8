// What the text models and the set-point model show: data item fields, PLC
// mode against menu mode, the fault line.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "runtime_fixture.h"
#include "runtime/runtime_texts.h"

namespace kalvo::test {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// A VyQuad on line registers N7:0..N7:3 with one PLC message per kind of
// field, and one local message for menu mode.
std::unique_ptr<TVyProject> fieldsProject(PanelBuilder builder) {
    TVyPanel& panel = builder.panel();
    for (int line = 0; line < 4; ++line) {
        assignAddress(panel.lineRegisters()[static_cast<std::size_t>(line)],
                      "N7:" + std::to_string(line));
    }
    // Each \xFF is one digit place of item 1. This field is three wide, so 42 gets one leading
    // blank, while 1000 does not fit and shows as three stars.
    builder.item1(builder.plcMessage(1, "Level \xFF\xFF\xFF %"), "N7:10").options().accessType =
        access_type::ReadOnly;
    // The \xFC adds a place for the point, which makes the field four wide. With N7:12 at 1, 123
    // fills it as 12.3; with N7:12 at 0 there is no point and 123 gets a leading blank.
    TVyMessage& temperature = builder.plcMessage(2, "Temp \xFF\xFF\xFF\xFC C");
    builder.item1(temperature, "N7:11", value_kind::BcdWord);
    temperature.dataItem1().options().plcControlledDecimalPoint = true;
    assignAddress(temperature.dataItem1().decimalPointAddress(), "N7:12");
    builder.item1(builder.plcMessage(3, "Count \xFF\xFF\xFF\xFF"), "N7:13", value_kind::BcdWord);
    // \xFE marks the digit places of item 2 and \xFD those of item 3, so 7 and 12 give "A 7 B 12".
    TVyMessage& two = builder.plcMessage(4, "A\xFE\xFE B\xFD\xFD\xFD");
    assignAddress(two.dataItem2(), "N7:14");
    assignAddress(two.dataItem3(), "N7:15");
    builder.plcMessage(5, "None \xFF\xFF");
    builder.item1(builder.plcMessage(6, "Write \xFF\xFF\xFF"), "N7:16").options().accessType =
        access_type::WriteOnly;
    builder.plcMessage(7, "Plain text");
    // A \xFC between the digit places fixes the point there, with no address for it. One place
    // follows, so 123 reads 12.3 and 5 reads 0.5.
    builder.item1(builder.plcMessage(8, "Fix \xFF\xFF\xFC\xFF"), "N7:17");
    builder.local(1, "Menu");
    return builder.take();
}

struct FieldCase {
    const char* name;
    std::string message;  // the number line register 1 selects
    Values values;
    std::string line;
};

// Stars stand for a value too wide for its field, question marks for a BCD word with a digit above
// 9, such as the A in 0x12A4. The PLC's decimals are capped at one less than the digit places, so
// 123 with 7 decimals in a three-digit field reads 1.23.
TEST_F(RuntimeTest, DataItemFieldsShowTheirValues) {
    const auto project = fieldsProject(builder(panel_model::VyQuad));
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    const std::vector<FieldCase> cases{
        {"right-aligned", "1", {{"N7:10", "42"}}, "Level  42 %"},
        {"fills the field", "1", {{"N7:10", "999"}}, "Level 999 %"},
        {"zero", "1", {{"N7:10", "0"}}, "Level   0 %"},
        {"too many digits", "1", {{"N7:10", "1000"}}, "Level *** %"},
        {"PLC decimal point", "2", {{"N7:11", "123"}, {"N7:12", "1"}}, "Temp 12.3 C"},
        {"leading zeros to one digit before the point", "2", {{"N7:11", "5"}, {"N7:12", "2"}},
         "Temp 0.05 C"},
        {"no decimals", "2", {{"N7:11", "123"}, {"N7:12", "0"}}, "Temp  123 C"},
        {"more decimals than digits - 1", "2", {{"N7:11", "123"}, {"N7:12", "7"}}, "Temp 1.23 C"},
        {"too many digits with a point", "2", {{"N7:11", "1234"}, {"N7:12", "1"}}, "Temp **** C"},
        {"invalid BCD", "3", {{"N7:13", "0x12A4"}}, "Count ????"},
        {"BCD at its largest", "3", {{"N7:13", "9999"}}, "Count 9999"},
        {"items 2 and 3", "4", {{"N7:14", "7"}, {"N7:15", "12"}}, "A 7 B 12"},
        {"item 2 too large", "4", {{"N7:14", "100"}, {"N7:15", "0"}}, "A** B  0"},
        {"item without an address", "5", {}, "None"},
        {"write-only before anything was entered", "6", {{"N7:16", "55"}}, "Write"},
        {"no data item", "7", {}, "Plain text"},
        {"a point fixed in the text", "8", {{"N7:17", "123"}}, "Fix 12.3"},
        {"a point fixed in the text, below 1", "8", {{"N7:17", "5"}}, "Fix  0.5"},
        {"a point fixed in the text, too many digits", "8", {{"N7:17", "1000"}}, "Fix ****"},
    };
    // The cases share one run, so a register keeps its value until a later case sets it. That is
    // why "item 2 too large" puts N7:15 back to 0 after the case before it left 12 there.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, value] : c.values) run.set(name, value);
        run.set("N7:0", c.message);
        EXPECT_EQ(run.line(1), c.line);
        // The view pads the line to the 20 characters of this model, while run.line() gives the
        // text without the trailing blanks.
        EXPECT_EQ(run.panel().view().lines[0].size(), 20u);
    }
}

struct ModeCase {
    const char* name;
    std::array<const char*, 4> registers;
    std::array<const char*, 4> lines;
};

// The menu shows only while none of the four registers names an existing message; 9, 99 and 256
// count like 0 here. One valid number switches the whole display, and lines without a message of
// their own then go blank.
TEST_F(RuntimeTest, LineRegistersChooseBetweenPlcMessagesAndTheLocalMenu) {
    const auto project = fieldsProject(builder(panel_model::VyQuad));
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    const std::vector<ModeCase> cases{
        {"all 0: the menu", {"0", "0", "0", "0"}, {"Menu", "", "", ""}},
        {"numbers of no message: the menu", {"99", "9", "0", "256"}, {"Menu", "", "", ""}},
        {"one line selects a message", {"0", "7", "0", "0"}, {"", "Plain text", "", ""}},
        {"the others stay blank", {"99", "0", "7", "3"}, {"", "", "Plain text", "Count    0"}},
        {"every line", {"7", "7", "7", "7"}, {"Plain text", "Plain text", "Plain text", "Plain text"}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All four registers are written before a line is read, because the mode depends on them
        // together and the previous case's numbers are still in place.
        for (int line = 0; line < 4; ++line) run.set("N7:" + std::to_string(line), c.registers[line]);
        for (int line = 0; line < 4; ++line) EXPECT_EQ(run.line(line + 1), c.lines[line]) << line;
    }
}

// A PLC memory that loses its PLC on request.
class FaultyPlc : public VirtualPlc {
  public:
    using VirtualPlc::VirtualPlc;
    void setFault(std::string text) {
        fault_ = std::move(text);
        ++faults_;
    }
    std::string fault() const override { return fault_; }
    // The sum grows with each setFault(), also the one that clears the text, so a reader comparing
    // generations sees a fault come and go although setFault() writes no point.
    std::uint64_t generation() const override { return VirtualPlc::generation() + faults_; }

  private:
    std::string fault_;
    std::uint64_t faults_ = 0;
};

TEST_F(RuntimeTest, APlcThatDoesNotAnswerShowsOnTheLastLineUntilItAnswers) {
    const auto project = fieldsProject(builder(panel_model::VyQuad));
    RunProgram::Made made = RunProgram::make(*project, std::nullopt, ui());
    ASSERT_TRUE(made.program) << made.error;
    FaultyPlc plc(made.program->points());
    PanelRuntime panel(made.program, plc);
    plc.write(*made.program->lookUp("N7:3").point, 7);
    EXPECT_TRUE(panel.refresh());
    EXPECT_EQ(panel.view().lines[3], "Plain text          ");

    plc.setFault("PLC not responding");
    EXPECT_TRUE(panel.refresh());
    EXPECT_EQ(panel.view().lines[3], "PLC not responding  ");
    EXPECT_FALSE(panel.refresh());  // nothing new

    // N7:3 is not written again: the fault only covered the line, and message 7 returns once the
    // text is empty.
    plc.setFault({});
    EXPECT_TRUE(panel.refresh());
    EXPECT_EQ(panel.view().lines[3], "Plain text          ");
}

// A VySP on Orvane: values of every kind, a fixed and a PLC decimal point.
std::unique_ptr<TVyProject> setPointProject(PanelBuilder builder, bool selection) {
    TVyPanel& panel = builder.panel();
    // With this address N7:0 picks the message shown; without it the UP and DOWN keys step through
    // the messages.
    if (selection) assignAddress(panel.lineRegisters()[0], "N7:0");
    TVyReadWriteTag& speed = builder.item1(builder.plcMessage(1, "Speed"), "N7:20");
    speed.options().rangeGiven = true;
    speed.options().lowerLimit = 100;
    speed.options().upperLimit = 3000;
    builder.item1(builder.plcMessage(2, "Length"), "N7:21", value_kind::BinaryDouble)
        .options()
        .fixedDecimalPoint = 1;
    // Numbers 3 and 4 are unused, so DOWN from 2 has to land on 5, and 3 serves as a selection
    // that names no message.
    builder.item1(builder.plcMessage(5, "Batch"), "N7:22", value_kind::BcdWord)
        .options()
        .accessType = access_type::ReadOnly;
    TVyReadWriteTag& variable = builder.item1(builder.plcMessage(7, "Variable"), "N7:23");
    variable.options().plcControlledDecimalPoint = true;
    assignAddress(variable.decimalPointAddress(), "N7:24");
    return builder.take();
}

struct SetPointCase {
    const char* name;
    const char* keys;
    Values values;
    std::string line;
    // Eight digit places, with the point as an extra character: 1500 comes as eight characters,
    // 1234.5 as nine.
    std::string digits;
};

// Each case goes on from the message and values the one before it left, so their order matters:
// the three UPs at the end go from 7 over 5 and 2 back to 1. Decimals stop at seven because one of
// the eight places stays in front of the point, which makes 5 with 9 decimals read 0.0000005.
TEST_F(RuntimeTest, SetPointModelStepsThroughItsMessagesWithoutASelectionAddress) {
    const auto project = setPointProject(builder(panel_model::VySP), false);
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    const std::vector<SetPointCase> cases{
        {"starts at the lowest", "", {{"N7:20", "1500"}}, "Speed", "    1500"},
        {"UP at the first stays", "UP", {}, "Speed", "    1500"},
        {"DOWN: the next number", "DOWN", {{"N7:21", "12345"}}, "Length", "   1234.5"},
        {"32 bits, more than eight digits", "", {{"N7:21", "123456789"}}, "Length", "********"},
        {"BCD", "DOWN", {{"N7:22", "0x0042"}}, "Batch", "      42"},
        {"invalid BCD", "", {{"N7:22", "0x00A2"}}, "Batch", "????????"},
        {"PLC decimal point", "DOWN", {{"N7:23", "5"}, {"N7:24", "3"}}, "Variable", "    0.005"},
        {"at most seven decimals", "", {{"N7:24", "9"}}, "Variable", "0.0000005"},
        {"DOWN at the last stays", "DOWN", {}, "Variable", "0.0000005"},
        {"UP goes back", "UP UP UP", {}, "Speed", "    1500"},
    };
    for (const SetPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, value] : c.values) run.set(name, value);
        run.keys(c.keys);
        EXPECT_EQ(run.line(1), c.line);
        EXPECT_EQ(run.panel().view().digits, c.digits);
    }
}

// Once a selection address exists, the keys no longer move the display. A number without a message
// gives a blank line and eight blank digits instead of keeping the last message.
TEST_F(RuntimeTest, SetPointModelShowsTheMessageItsSelectionAddressNames) {
    const auto project = setPointProject(builder(panel_model::VySP), true);
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    const std::vector<SetPointCase> cases{
        {"0 selects nothing", "", {{"N7:20", "250"}}, "", "        "},
        {"a number selects", "", {{"N7:0", "1"}}, "Speed", "     250"},
        {"the keys do not step", "DOWN DOWN", {}, "Speed", "     250"},
        {"another number", "", {{"N7:0", "5"}, {"N7:22", "0x1234"}}, "Batch", "    1234"},
        {"a number without a message", "", {{"N7:0", "3"}}, "", "        "},
    };
    for (const SetPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, value] : c.values) run.set(name, value);
        run.keys(c.keys);
        EXPECT_EQ(run.line(1), c.line);
        EXPECT_EQ(run.panel().view().lines[0].size(), 16u);
        EXPECT_EQ(run.panel().view().digits, c.digits);
    }
}

}  // namespace
}  // namespace kalvo::test
