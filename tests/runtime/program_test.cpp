// The program a test run runs: taken through a panel, its PLC points with
// their uses, names for them, values carried over to a new run.
#include <gtest/gtest.h>

#include <vector>

#include "model/project_document.h"
#include "runtime/plc_value.h"
#include "runtime_fixture.h"
#include "tagmap/korvo_tag_map_services.h"

namespace kalvo::test {
namespace {

// Builds a panel in which N7:0 is used twice, by line register 1 and, spelled in lower case, by
// data item 2 of message 1. The builder comes in by value because take() empties it.
std::unique_ptr<TVyProject> sharedAddressProject(PanelBuilder builder) {
    TVyPanel& panel = builder.panel();
    assignAddress(panel.lineRegisters()[0], "N7:0");
    assignAddress(panel.lineRegisters()[1], "N7:1");
    assignAddress(panel.buttonsLeds().ledWord(), "B3:0");
    assignAddress(panel.buttonsLeds().buttonWord(), "B3:1");
    TVyMessage& first = builder.plcMessage(1, "A \xFF\xFF\xFC \xFE\xFE");
    builder.item1(first, "N7:10", value_kind::BcdWord);
    first.dataItem1().options().plcControlledDecimalPoint = true;
    assignAddress(first.dataItem1().decimalPointAddress(), "N7:11");
    assignAddress(first.dataItem2(), "n7:0");  // line register 1 as well
    // The builder numbers its first local item 256, which is where the use "Message 256 item 3"
    // comes from.
    assignAddress(builder.local(1, "L \xFD").dataItem3(), "N7:12");
    return builder.take();
}

// What one point should hold. The uses are compared as a whole vector, so their order counts.
struct PointRow {
    std::string address;
    std::int32_t kind;
    std::vector<std::string> uses;
};

TEST_F(RuntimeTest, EachAddressIsOnePointWithEveryUseInAddressListOrder) {
    const auto project = sharedAddressProject(builder(panel_model::VyDuo));
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    const std::vector<PointRow> expected{
        {"N7:10", value_kind::BcdWord, {"Message 1 item 1"}},
        {"N7:11", value_kind::BinaryWord, {"Message 1 item 1 decimal point"}},
        {"N7:0", value_kind::BinaryWord, {"Message 1 item 2", "Line 1"}},
        {"N7:12", value_kind::BinaryWord, {"Message 256 item 3"}},
        {"B3:0", value_kind::BinaryWord, {"LED word"}},
        {"B3:1", value_kind::BinaryWord, {"Button word"}},
        {"N7:1", value_kind::BinaryWord, {"Line 2"}},
    };
    const auto& points = run.program().points();
    // Fatal, since the loop indexes `expected` by the number of actual points.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(expected[i].address);
        EXPECT_EQ(points[i].address, expected[i].address);
        EXPECT_EQ(points[i].valueKind, expected[i].kind);
        EXPECT_EQ(points[i].uses, expected[i].uses);
        EXPECT_FALSE(points[i].encoded.empty());
        // No tag names are set in this project, so a point goes by its address.
        EXPECT_EQ(run.program().pointName(i), expected[i].address);
    }
}

struct LookupCase {
    const char* name;
    const char* point;  // the address found, or empty
    const char* error;
};

TEST_F(RuntimeTest, PointsAreFoundByAnySpellingThePlugInAccepts) {
    const auto project = sharedAddressProject(builder(panel_model::VyDuo));
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    // Two refusals are kept apart: N7:99 is a valid address that this panel has no point for,
    // while Q9:9, the bit address B3:0/2 and the empty text are rejected by the plug-in itself.
    const LookupCase cases[] = {
        {"N7:10", "N7:10", ""},
        {"n7:10", "N7:10", ""},
        {"N7:0", "N7:0", ""},
        {"N7:99", "", "the panel does not use the address \"N7:99\""},
        {"Q9:9", "", "the PLC does not accept the address \"Q9:9\""},
        {"B3:0/2", "", "the PLC does not accept the address \"B3:0/2\""},
        {"", "", "the PLC does not accept the address \"\""},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PointLookup found = run.program().lookUp(c.name);
        EXPECT_EQ(found.error, c.error);
        // An empty expected address means that nothing may be found. The check is fatal so that a
        // mismatch ends the test before the result is used.
        ASSERT_EQ(found.point.has_value(), *c.point != '\0');
        if (found.point) {
            EXPECT_EQ(run.program().points()[*found.point].address, c.point);
        }
    }
    EXPECT_TRUE(ui().texts().empty()) << "the plug-in's refusals are the caller's to report";
}

// Carries values between two different panels. N7:10 and N7:1 are used by both, N7:40 only by the
// new one and N7:12 only by the old one.
TEST_F(RuntimeTest, ValuesCarryOverToTheAddressesANewRunStillUses) {
    const auto before = sharedAddressProject(builder(panel_model::VyDuo));
    TestRun first(*before, ui());
    ASSERT_TRUE(first.started()) << first.error();
    first.set("N7:10", "1234");
    first.set("N7:12", "7");
    first.set("N7:1", "3");

    PanelBuilder changed = builder(panel_model::VyQuad);
    // N7:1 was line register 2 in the first run and is line register 1 here, so its value has to
    // follow the address and not the role.
    assignAddress(changed.panel().lineRegisters()[0], "N7:1");
    changed.item1(changed.plcMessage(1, "B \xFF\xFF\xFF\xFF"), "n7:10", value_kind::BcdWord);
    changed.item1(changed.plcMessage(2, "C \xFF\xFF\xFF\xFF"), "N7:40");
    const auto after = changed.take();
    TestRun second(*after, ui());
    ASSERT_TRUE(second.started()) << second.error();
    second.plc().carryOver(first.plc());
    // carryOver works on the PLC side, so the panel is refreshed before anything is checked.
    second.panel().refresh();
    EXPECT_EQ(second.value("N7:10"), "1234");
    EXPECT_EQ(second.value("N7:1"), "3");
    // An address the first run did not have starts at zero.
    EXPECT_EQ(second.value("N7:40"), "0");
    EXPECT_EQ(second.program().lookUp("N7:12").error,
              "the panel does not use the address \"N7:12\"");
}

TEST_F(RuntimeTest, TheRunHasWhatThePanelHoldsNotWhatTheProjectSays) {
    // Read back, the first line register without an address ends the list.
    PanelBuilder quad = builder(panel_model::VyQuad);
    assignAddress(quad.panel().lineRegisters()[0], "N7:0");
    // Registers 2 and 3 stay without an address, so this fourth one lies behind the gap and is
    // lost.
    assignAddress(quad.panel().lineRegisters()[3], "N7:3");
    quad.local(1, "Menu");
    const auto lines = quad.take();
    TestRun lost(*lines, ui());
    ASSERT_TRUE(lost.started()) << lost.error();
    EXPECT_EQ(lost.program().lookUp("N7:3").error, "the panel does not use the address \"N7:3\"");
    // The list keeps one entry per display line even so; the lost register is an entry without a
    // point.
    ASSERT_EQ(lost.program().lineRegisters().size(), 4u);
    EXPECT_FALSE(lost.program().lineRegisters()[3].point);

    // Limits of a text panel travel in 16 bits: 70000 arrives as 4464.
    PanelBuilder build = builder(panel_model::VyDuoP);
    assignAddress(build.panel().lineRegisters()[0], "N7:0");
    auto& options = build.item1(build.plcMessage(1, "V \xFF\xFF\xFF\xFF\xFF"), "N7:10").options();
    options.rangeGiven = true;
    // 70000 - 65536 = 4464, the part that fits in 16 bits.
    options.upperLimit = 70000;
    const auto project = build.take();
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    EXPECT_EQ(run.program().messages().front().entry.upper, 4464u);
    // Line register 1 selects message 1, whose data item the following keys edit.
    run.set("N7:0", "1");
    // 5000 lies below the project's limit of 70000 but above the 4464 that arrived, so ENTER is
    // refused and the entry stays open.
    run.keys("ENTER 5 0 0 0 ENTER");
    EXPECT_TRUE(run.panel().entering()) << "5000 is above what the panel holds";
    // CLR drops the refused digits. The limit itself is still a permitted value, so 4464 goes
    // through to the PLC.
    run.keys("CLR 4 4 6 4 ENTER");
    EXPECT_EQ(run.value("N7:10"), "4464");
}

TEST_F(RuntimeTest, APortWithoutAPanelGivesNoRun) {
    const auto project = sharedAddressProject(builder(panel_model::VyDuo));
    TestRun run(*project, ui(), 3);
    // Without a program there is no panel or PLC either, so only started() and error() may be used
    // on this run.
    EXPECT_FALSE(run.started());
    EXPECT_EQ(run.error(), "The project has no panel on port 3.");
}

// Opens a staged example through a document that lives only for this call; the shared pointer
// keeps the project alive. A fatal assertion cannot be used in a function that returns a value, so
// callers assert on the pointer themselves.
std::shared_ptr<TVyProject> openExample(TestProjects& projects, const std::string& name) {
    KorvoTagMapServices tagMaps(projects.ui());
    ProjectDocument document(projects.ui(), &projects.services(), &tagMaps);
    EXPECT_TRUE(document.open(stageDir() + "/examples/" + name)) << name;
    return document.project();
}

TEST_F(RuntimeTest, AMultiPanelProjectRunsThePanelOnTheGivenPort) {
    const auto project = openExample(projects(), "multi-panel-orvane.kvx");
    ASSERT_TRUE(project);
    const std::pair<int, PANEL_TYPE> ports[] = {
        {1, panel_model::VyDuo}, {2, panel_model::VyQuad}, {3, panel_model::VySP}};
    for (const auto& [port, model] : ports) {
        SCOPED_TRACE(port);
        TestRun run(*project, ui(), port);
        ASSERT_TRUE(run.started()) << run.error();
        EXPECT_EQ(run.program().model(), model);
        // The number of display lines confirms that the running panel follows the model on that
        // port: 2, 4 and 1 in the order of the table.
        EXPECT_EQ(run.panel().view().lines.size(), model == panel_model::VyQuad ? 4u : model == panel_model::VySP ? 1u : 2u);
    }
}

TEST_F(RuntimeTest, InTagNameModePointsAreNamedByTheirTags) {
    const auto project = openExample(projects(), "vyquad-korvo.kvx");
    ASSERT_TRUE(project);
    TestRun run(*project, ui());
    ASSERT_TRUE(run.started()) << run.error();
    // The same point is reachable by its tag name and by its address text, as the two rows for
    // D,5,13,0 show.
    const LookupCase cases[] = {
        {"Tank_Level", "D,5,13,0", ""},
        {"D,5,13,0", "D,5,13,0", ""},
        {"Line_1", "D,5,3,0", ""},
        {"Chlorine_Setpoint", "", "the panel does not use the address \"Chlorine_Setpoint\""},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PointLookup found = run.program().lookUp(c.name);
        EXPECT_EQ(found.error, c.error);
        ASSERT_EQ(found.point.has_value(), *c.point != '\0');
        if (!found.point) continue;
        EXPECT_EQ(run.program().points()[*found.point].address, c.point);
        // The row that starts with D is the address text, and its point must still be called
        // Tank_Level. The other rows that get this far are tag names and must come back unchanged.
        // A new tag name starting with D would break this shortcut.
        EXPECT_EQ(run.program().pointName(*found.point), c.name[0] == 'D' ? "Tank_Level" : c.name);
    }
}

struct ValueCase {
    const char* text;
    std::int32_t kind;
    std::optional<std::uint32_t> raw;
    const char* reading;  // of raw, when there is one; else the error
};

TEST(PlcValue, ReadingsAndGivenValuesFollowTheKind) {
    // BCD keeps one decimal digit in each four bits, so 1234 becomes 0x1234 and 12345 needs more
    // than a word has. Hex input sets the raw bits directly: 0x12A4 is accepted for a BCD word,
    // but its digit A has no decimal reading, so it reads back as hex. 65536 and 4294967296 are
    // the first values past 16 and 32 bits and must be refused, not wrapped to 0.
    const ValueCase cases[] = {
        {"1234", value_kind::BcdWord, 0x1234, "1234"},
        {"9999", value_kind::BcdWord, 0x9999, "9999"},
        {"12345", value_kind::BcdWord, std::nullopt, "12345 does not fit X (BCD 16: 0 to 9999)"},
        {"0x12A4", value_kind::BcdWord, 0x12A4, "0x12A4"},
        {"0x12345", value_kind::BcdWord, std::nullopt, "0x12345 does not fit X (BCD 16: at most 0xFFFF)"},
        {"65535", value_kind::BinaryWord, 0xFFFF, "65535"},
        {"65536", value_kind::BinaryWord, std::nullopt, "65536 does not fit X (Binary 16: 0 to 65535)"},
        {"99999999", value_kind::BcdDouble, 0x99999999, "99999999"},
        {"0xA0000000", value_kind::BcdDouble, 0xA0000000, "0xA0000000"},
        {"4294967295", value_kind::BinaryDouble, 0xFFFFFFFF, "4294967295"},
        {"4294967296", value_kind::BinaryDouble, std::nullopt,
         "4294967296 does not fit X (Binary 32: 0 to 4294967295)"},
        {"-1", value_kind::BinaryWord, std::nullopt, "\"-1\" is not a value (a decimal number or 0xHHHH)"},
        {"12a", value_kind::BinaryWord, std::nullopt, "\"12a\" is not a value (a decimal number or 0xHHHH)"},
        {"0x", value_kind::BinaryWord, std::nullopt, "\"0x\" is not a value (a decimal number or 0xHHHH)"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        // "X" stands in for the point's name, which the range errors quote.
        const plc_value::Parsed parsed = plc_value::parse(c.text, c.kind, "X");
        // Compares optionals, so a value where an error is due fails here, as does the reverse.
        EXPECT_EQ(parsed.raw, c.raw);
        if (parsed.raw) {
            EXPECT_EQ(plc_value::reading(*parsed.raw, c.kind), c.reading);
        } else {
            EXPECT_EQ(parsed.error, c.reading);
        }
    }
}

}  // namespace
}  // namespace kalvo::test
