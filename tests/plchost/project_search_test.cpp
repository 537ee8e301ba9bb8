// Find in Project's search against the staged plug-ins: message texts with
// their markers shown as digits, addresses matched as PLC addresses in any
// spelling the plug-in accepts, tag names, and no message while it checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "common/install_paths.h"
#include "host_test_support.h"
#include "model/message_markers.h"
#include "model/panel.h"
#include "model/project.h"
#include "plchost/driver_discovery.h"
#include "plchost/model_plc_services.h"
#include "plchost/project_search.h"

namespace kalvo {
namespace {

using test::hostUi;
using Field = ProjectPlace::Field;
using Match = SearchHit::Match;

// One hit as a test names it: the field, the message's position (-1 for a
// panel's own address) and what was found there.
struct Expected {
    Field field;
    int messageIndex;
    Match match;
    std::string found;
    // Stays 0 for everything but line registers, so the tables can leave it out.
    int line = 0;

    bool operator==(const Expected&) const = default;
};

// Lets GoogleTest print a readable hit when a comparison fails. It is found by the argument's
// namespace, so it has to stay in the same one as Expected.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << "{field " << static_cast<int>(e.field) << ", message " << e.messageIndex
               << ", match " << static_cast<int>(e.match) << ", \"" << e.found << "\", line "
               << e.line << "}";
}

// Reduces hits to what the tables state, dropping port, panel model and message number. The line
// is taken over for line registers only, to agree with the default of 0 in Expected.
std::vector<Expected> named(const std::vector<SearchHit>& hits) {
    std::vector<Expected> result;
    for (const SearchHit& hit : hits) {
        result.push_back({hit.place.field, hit.place.messageIndex, hit.match, hit.found,
                          hit.place.field == Field::LineRegister ? hit.place.line : 0});
    }
    return result;
}

class ProjectSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        catalog = discoverDrivers(InstallPaths::pluginDir());
        // The interaction is shared by the whole process, and the tests end by checking that it
        // received nothing.
        hostUi().clear();
    }

    // A project on the staged plug-in `driver` with one panel of `model`.
    TVyPanel& start(const std::string& driver, PANEL_TYPE model) {
        for (const DriverEntry& entry : catalog.entries()) {
            if (std::filesystem::path(entry.path).stem() != driver) continue;
            // The path has to be in place before plugin() is called below, as the project loads
            // its plug-in through the services by that path. An unknown driver leaves it empty,
            // which the check after the loop reports.
            project.plc().name = entry.name;
            project.plc().path = entry.path;
        }
        EXPECT_FALSE(project.plc().path.empty()) << driver << " is not staged";
        project.plc().encodedAddressLength = project.plugin()->encodedAddressLength();
        return project.addPanel(model);
    }

    // ASSERT_TRUE returns from the function it stands in and needs a void one. A refused address
    // therefore ends this helper, not the test, and is named in the failure.
    static void set(TVyTag& tag, const std::string& address, int access = access_type::ReadOnly) {
        ASSERT_TRUE(tag.assignAddress(address, access)) << address;
    }

    // With plc false the message is a local one, which hits report through plcMessage.
    TVyMessage& message(TVyPanel& panel, int number, const std::string& text, bool plc = true) {
        TVyMessage& added = panel.addMessage();
        added.setNumber(number);
        added.setText(text);
        added.setPlcMessage(plc);
        return added;
    }

    DriverCatalog catalog;
    // The catalogue is read through the lambda at each call, so it may still be empty here and be
    // filled in SetUp. The order of the three members matters too: the project uses the services
    // and must be destroyed before them.
    ModelPlcServices services{[this]() -> const DriverCatalog& { return catalog; }, hostUi()};
    TVyProject project{&services};
};

// A VyDuoP panel on Orvane with an address of every kind.
TEST_F(ProjectSearchTest, FindsTextsAndAddressesAsThePlcReadsThem) {
    TVyPanel& panel = start("Orvane", panel_model::VyDuoP);
    set(panel.lineRegisters()[0], "N7:0");
    set(panel.lineRegisters()[1], "N7:5");
    set(panel.buttonsLeds().ledWord(), "N7:1");
    set(panel.buttonsLeds().buttonWord(), "N7:2", access_type::ReadWrite);
    set(panel.annunciatorWord(), "N7:3");
    set(panel.plcPasswordRegister(), "N7:4");
    // Each marker reads as one character, so this text is searched as "Tank 11.1 C": item 1 twice,
    // the point, item 1 once more.
    const std::string tank = std::string("Tank ") + marker::DataItem1 + marker::DataItem1 +
                             marker::DecimalPoint + marker::DataItem1 + " C";
    TVyMessage& first = message(panel, 5, tank);
    set(first.dataItem1(), "N7:0", access_type::ReadWrite);
    // Makes the decimal point address part of the item, so N7:11 is expected as a hit of its own.
    first.dataItem1().options().plcControlledDecimalPoint = true;
    set(first.dataItem1().decimalPointAddress(), "N7:11");
    // The address in this text is plain characters, not a data item. It can match as text, while
    // item 2 with N7:10 matches as an address.
    TVyMessage& second = message(panel, 256, std::string("Pump N7:0 ") + marker::DataItem2, false);
    set(second.dataItem2(), "N7:10");
    // An address left over from another text: not shown, not searched.
    set(second.dataItem3(), "N7:0");

    struct Case {
        const char* text;
        std::vector<Expected> hits;
    };
    // The pair N7:1 and 7:1 shows the two ways of searching. N7:1 is a valid address and finds
    // just that one, not N7:10 or N7:11; 7:1 is not an address and finds all three as a part of
    // their texts.
    const Case cases[] = {
        // Another spelling of a valid address finds that PLC address only,
        // and the text that holds it.
        {"n7:0",
         {{Field::LineRegister, -1, Match::Address, "N7:0", 0},
          {Field::Item1, 0, Match::Address, "N7:0"},
          {Field::MessageText, 1, Match::Text, "Pump N7:0 2"}}},
        {"N7:1", {{Field::LedWord, -1, Match::Address, "N7:1"}}},
        {"n7:4", {{Field::PlcPasswordRegister, -1, Match::Address, "N7:4"}}},
        {"N7:11", {{Field::Item1DecimalPoint, 0, Match::Address, "N7:11"}}},
        // Not an address: a part of the address texts.
        {"7:1",
         {{Field::LedWord, -1, Match::Address, "N7:1"},
          {Field::Item1DecimalPoint, 0, Match::Address, "N7:11"},
          {Field::Item2, 1, Match::Address, "N7:10"}}},
        // Markers read as the editors show them; letter case does not matter.
        {"TANK 11.1", {{Field::MessageText, 0, Match::Text, "Tank 11.1 C"}}},
        {"2", {{Field::MessageText, 1, Match::Text, "Pump N7:0 2"},
               {Field::ButtonWord, -1, Match::Address, "N7:2"}}},
        {"Level", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        auto hits = named(searchProject(project, c.text));
        // The panel's own addresses come before the messages.
        EXPECT_EQ(hits.size(), c.hits.size()) << c.text;
        std::vector<Expected> expected = c.hits;
        // Both lists are sorted by message and field, so the table rows may stand in any order;
        // the order of the hits has its own test below. Message and field suffice as a key because
        // no case expects two hits with the same pair.
        std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) {
            return std::tie(a.messageIndex, a.field) < std::tie(b.messageIndex, b.field);
        });
        std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) {
            return std::tie(a.messageIndex, a.field) < std::tie(b.messageIndex, b.field);
        });
        EXPECT_EQ(hits, expected) << c.text;
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(hostUi().texts().empty()) << hostUi().texts().front();
}

TEST_F(ProjectSearchTest, PanelAddressesComeFirstThenMessagesInOrderWithTheirNumbers) {
    TVyPanel& panel = start("Orvane", panel_model::VyQuad);
    TVyMessage& plc = message(panel, 7, std::string("A ") + marker::DataItem1);
    set(plc.dataItem1(), "N7:20", access_type::ReadWrite);
    // A local message that holds the address as plain text. It is expected last, after the data
    // item of the message before it.
    message(panel, 256, "Local N7:20", false);
    set(panel.lineRegisters()[3], "N7:20");

    const auto hits = searchProject(project, "n7:20");
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].place.field, Field::LineRegister);
    // The line register was assigned last and still comes first, so the order follows the panel
    // and not the order of entry.
    EXPECT_EQ(hits[0].place.line, 3);
    EXPECT_EQ(hits[0].panelModel, panel_model::VyQuad);
    EXPECT_EQ(hits[1].messageNumber, 7);
    EXPECT_TRUE(hits[1].plcMessage);
    EXPECT_EQ(hits[2].messageNumber, 256);
    EXPECT_FALSE(hits[2].plcMessage);
    // A project with a single panel reports port 1 without any port having been set.
    for (const SearchHit& hit : hits) EXPECT_EQ(hit.place.port, 1);
}

// A bit address or a file the plug-in refuses would show a message box
// during an address check; a search shows none and falls back to parts.
TEST_F(ProjectSearchTest, TextsThePlugInRefusesAreSearchedQuietlyAsParts) {
    TVyPanel& panel = start("Orvane", panel_model::VyDuo);
    set(panel.lineRegisters()[0], "B3:2");
    // None of these passes the address check, so each is searched as a part of the stored texts.
    // B3:2 does not contain b3:2/1, hence no hit, while 3:2 below is contained in it.
    for (const char* text : {"b3:2/1", "N8:0", "T4:0.DN"}) {
        const auto hits = searchProject(project, text);
        EXPECT_TRUE(hits.empty()) << text;
    }
    EXPECT_EQ(searchProject(project, "3:2").size(), 1u);
    EXPECT_TRUE(hostUi().texts().empty()) << hostUi().texts().front();
}

TEST_F(ProjectSearchTest, AKoyoAddressIsFoundInItsFiveDigitForm) {
    TVyPanel& panel = start("Tavlin", panel_model::VyDuo);
    set(panel.lineRegisters()[1], "V2000", access_type::ReadWrite);
    // The plug-in's form is what gets stored, so the searches below run against V02000 and not
    // against the text that was assigned.
    ASSERT_EQ(panel.lineRegisters()[1].address(), "V02000");
    // The first two spellings do not occur in V02000 even when letter case is ignored. They can be
    // found only by being read as addresses first.
    for (const char* spelling : {"v2000", "255-V2000", "V02000"}) {
        const auto hits = searchProject(project, spelling);
        ASSERT_EQ(hits.size(), 1u) << spelling;
        EXPECT_EQ(hits[0].place.line, 1);
        EXPECT_EQ(hits[0].found, "V02000");
    }
}

TEST_F(ProjectSearchTest, TagNamesAreFoundAsPartsAndMapTextsAsAddresses) {
    TVyPanel& panel = start("Korvo", panel_model::VyDuo);
    project.setTagNameMode(true);
    TVyTag& led = panel.buttonsLeds().ledWord();
    // With the last argument set, the text is taken as a tag's map text and not as a PLC address
    // typed by the user.
    ASSERT_TRUE(led.assignAddress("x,5,12,y", access_type::ReadOnly, true));
    led.setTagName("Tank_Level");
    TVyMessage& shown = message(panel, 1, std::string("Level ") + marker::DataItem1);
    shown.dataItem1().setValueKind(value_kind::BinaryDouble);
    ASSERT_TRUE(shown.dataItem1().assignAddress("x,7,5,y", access_type::ReadWrite, true));
    shown.dataItem1().setTagName("Pump_Speed");

    struct Case {
        const char* text;
        std::vector<Expected> hits;
    };
    const Case cases[] = {
        {"level",
         {{Field::LedWord, -1, Match::TagName, "Tank_Level"},
          {Field::MessageText, 0, Match::Text, "Level 1"}}},
        {"PUMP_", {{Field::Item1, 0, Match::TagName, "Pump_Speed"}}},
        {"x,5,12,y", {{Field::LedWord, -1, Match::Address, "x,5,12,y"}}},
    };
    // Compared without sorting, so this also checks that the panel's LED word comes before the
    // message text.
    for (const Case& c : cases) EXPECT_EQ(named(searchProject(project, c.text)), c.hits) << c.text;
    EXPECT_TRUE(hostUi().texts().empty()) << hostUi().texts().front();
}

TEST_F(ProjectSearchTest, EveryPanelOfAMultiplexerIsSearchedWithItsPort) {
    // The first panel gets no addresses, so both hits must come from the second one and carry its
    // port.
    start("Orvane", panel_model::VyDuo);
    project.setSystemKind(TVyProject::kMultiPanel);
    TVyPanel& second = project.addPanel(panel_model::VySP);
    second.setPort(4);
    set(second.lineRegisters()[0], "N7:9");
    // This text has no marker, yet item 1 is expected among the hits on this panel model. On the
    // VyDuoP panel above, an item the text does not show is left out.
    TVyMessage& value = message(second, 3, "Speed");
    set(value.dataItem1(), "N7:9", access_type::ReadWrite);

    const auto hits = searchProject(project, "N7:9");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].place.port, 4);
    EXPECT_EQ(hits[0].place.field, Field::LineRegister);
    EXPECT_EQ(hits[1].place.field, Field::Item1);
    EXPECT_EQ(hits[1].panelModel, panel_model::VySP);
}

}  // namespace
}  // namespace kalvo
