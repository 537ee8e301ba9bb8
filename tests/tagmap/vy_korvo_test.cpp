// The check of a project's tag names against its map: what a check run logs,
// what an apply run changes, and the order in which addresses are met.
#include "tagmap/vy_korvo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project.h"
#include "tag_map_test_support.h"
#include "tagmap/korvo_visit_order.h"

namespace kalvo {
namespace {

using test::addMessage;
using test::setTag;
using Texts = std::vector<std::string>;

// Each string is one marker byte, made with the count-and-character constructor. Braces could make
// a string of two characters instead.
const std::string kItem1(1, marker::DataItem1);
const std::string kItem2(1, marker::DataItem2);
const std::string kItem3(1, marker::DataItem3);

class KorvoCheck : public ::testing::Test {
  protected:
    // Alpha and Beta share one address on purpose: it is the case in which an address alone cannot
    // give a name.
    KorvoCheck() : panel(test::tagNameProject(project, panel_model::VyDuo)) {
        project.tagMaps().general.entries = {
            {"Pump", "A,5,12,0"},
            {"Alpha", "A,5,20,0"},
            {"Beta", "A,5,20,0"},
            {"Valve", "A,5,13,0"},
        };
    }

    // Runs a check, then an apply run on the same object.
    Texts checkThenApply() {
        // Both runs use one object, so the apply run starts with the check's messages still in it.
        // They must come through unchanged, neither doubled nor emptied.
        TVyKorvo korvo(project);
        EXPECT_TRUE(korvo.run());
        const Texts logged = korvo.messages();
        korvo.setApply(true);
        EXPECT_TRUE(korvo.run());
        // The apply run collects nothing of its own.
        EXPECT_EQ(korvo.messages(), logged);
        return logged;
    }

    TVyProject project;
    TVyPanel& panel;
};

// A record without an address, or whose name is in the map, is left alone, even if the map gives
// that name another address: Pump keeps A,5,99,0. Otherwise the names that have the record's
// address decide. One name renames the record, while none or several clear it.
TEST_F(KorvoCheck, EachKindOfMismatchIsLoggedThenRenamedOrCleared) {
    struct Case {
        const char* what;
        std::string name, address;
        Texts logged;
        std::string nameAfter, addressAfter;
    } const cases[] = {
        {"known name with another address", "Pump", "A,5,99,0", {}, "Pump", "A,5,99,0"},
        {"no address", "Gone", "", {}, "Gone", ""},
        {"address unknown to the map",
         "Old",
         "A,5,77,0",
         {"Error Tag map entry \"Old,A,5,77,0\" not found in map file\n"},
         "",
         ""},
        {"address under one name",
         "",
         "A,5,13,0",
         {"Tag name \"\" changed to \"Valve\" for address A,5,13,0\n"},
         "Valve",
         "A,5,13,0"},
        {"address under two names",
         "Gamma",
         "A,5,20,0",
         {"Multiple tag names found for the address \"A,5,20,0\"\n", "\tAlpha\n", "\tBeta\n"},
         "",
         ""},
        {"names compare exactly",
         "pump",
         "A,5,12,0",
         {"Tag name \"pump\" changed to \"Pump\" for address A,5,12,0\n"},
         "Pump",
         "A,5,12,0"},
        {"placeholders in a name stay as they are",
         "%s",
         "%s",
         {"Error Tag map entry \"%s,%s\" not found in map file\n"},
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TVyTag& record = panel.lineRegisters()[0];
        setTag(record, c.name, c.address);
        // Set to something other than 0 so that a reset shows. "Old" loses its address and ends as
        // BcdWord, but "Gone" had no address to begin with, is not touched and stays BinaryWord.
        record.setValueKind(value_kind::BinaryWord);

        EXPECT_EQ(checkThenApply(), c.logged);
        EXPECT_EQ(record.tagName(), c.nameAfter);
        EXPECT_EQ(record.address(), c.addressAfter);
        // A reset record is back to value kind 0.
        EXPECT_EQ(record.valueKind(), c.addressAfter.empty() && !c.address.empty()
                                          ? value_kind::BcdWord
                                          : value_kind::BinaryWord);
    }
}

TEST_F(KorvoCheck, ACheckRunChangesNothing) {
    setTag(panel.lineRegisters()[0], "", "A,5,13,0");
    setTag(panel.lineRegisters()[1], "Old", "A,5,77,0");
    // Without setApply(true) a run only collects messages. Here that is one for a rename and one
    // for an unknown address, and both records stay as they were.
    TVyKorvo korvo(project);
    korvo.run();
    EXPECT_EQ(korvo.messages().size(), 2u);
    EXPECT_EQ(panel.lineRegisters()[0].tagName(), "");
    EXPECT_EQ(panel.lineRegisters()[1].address(), "A,5,77,0");
}

TEST_F(KorvoCheck, ClearingDataItemOneDropsItsOptionsToo) {
    // The marker stands in the text twice, yet one message is expected below: the data item is met
    // once for its message, not once for each marker.
    TVyMessage& message = addMessage(panel, 1, "Temp " + kItem1 + kItem1);
    TVyReadWriteTag& item = message.dataItem1();
    setTag(item, "Old", "A,5,77,0");
    item.options().passwordProtected = true;
    item.options().rangeGiven = true;
    item.options().upperLimit = 50;
    item.options().accessType = access_type::ReadOnly;

    EXPECT_EQ(checkThenApply().size(), 1u);
    EXPECT_EQ(item.address(), "");
    // After the reset the options equal freshly made ones except for the upper limit, which is
    // taken from the item's own default.
    EXPECT_EQ(item.options(), TVyReadWriteTag::Options{.upperLimit = item.defaultUpperLimit()});
}

TEST_F(KorvoCheck, TheSetPointPanelChecksAgainstTheSetPointMap) {
    TVyProject spProject;
    TVyPanel& sp = test::tagNameProject(spProject, panel_model::VySP);
    spProject.tagMaps().general.entries = {{"Pump", "A,5,12,0"}};
    // SetTemp is missing from the general map, so a check against the wrong map would log a "not
    // found" error instead of the new name.
    spProject.tagMaps().setPoint.entries = {{"Pump", "A,5,12,0"}, {"SetTemp", "A,7,4,0"}};
    // A set-point value has no marker in its text.
    TVyMessage& message = addMessage(sp, 1, "Oven");
    // This flag makes the check meet data item 1 although "Oven" holds no marker for it.
    message.setSetPointValue(true);
    setTag(message.dataItem1(), "", "A,7,4,0");

    TVyKorvo korvo(spProject);
    korvo.run();
    EXPECT_EQ(korvo.messages(),
              Texts{"Tag name \"\" changed to \"SetTemp\" for address A,7,4,0\n"});
}

// Names every address the check meets, in the order it meets them.
class KorvoOrder : public ::testing::Test {
  protected:
    std::vector<std::string> orderOf(TVyPanel& panel) {
        // Turns a record back into a short name by comparing addresses. That works only because
        // the visitor is handed the panel's own records; a copy would come out as "?".
        auto label = [&panel](const TVyTag* record) -> std::string {
            const auto& lines = panel.lineRegisters();
            for (int i = 0; i < 4; ++i) {
                if (record == &lines[i]) return "line" + std::to_string(i + 1);
            }
            if (record == &panel.buttonsLeds().ledWord()) return "led";
            if (record == &panel.buttonsLeds().buttonWord()) return "button";
            if (record == &panel.annunciatorWord()) return "annunciator";
            if (record == &panel.plcPasswordRegister()) return "password";
            for (auto& message : panel.messages()) {
                const std::string number = std::to_string(message.number());
                if (record == &message.dataItem1()) return "m" + number + ".1";
                if (record == &message.dataItem1().decimalPointAddress())
                    return "m" + number + ".dp";
                if (record == &message.dataItem2()) return "m" + number + ".2";
                if (record == &message.dataItem3()) return "m" + number + ".3";
            }
            return "?";
        };
        std::vector<std::string> order;
        visitKorvoOrder(*panel.project(), [&](TVyTag& record) { order.push_back(label(&record)); });
        return order;
    }

    void addMessages(TVyPanel& panel) {
        // The markers stand in the order 3, 2, 1, but the expected orders list m1.1, m1.2, m1.3.
        // Items are met by their number, not by their place in the text.
        TVyMessage& first = addMessage(panel, 1, kItem3 + kItem2 + kItem1);
        // Adds the decimal point address as a further record, met straight after data item 1.
        // Message 3 has only item 2 and so adds a single record.
        first.dataItem1().options().plcControlledDecimalPoint = true;
        addMessage(panel, 2, "no items");
        addMessage(panel, 3, kItem2);
    }

    TVyProject project;
};

TEST_F(KorvoOrder, FollowsTheModelOfEachPanel) {
    using Order = std::vector<std::string>;
    struct {
        PANEL_TYPE model;
        Order expected;
    } const cases[] = {
        {panel_model::VyDuo,
         {"led", "button", "line2", "line1", "m1.1", "m1.dp", "m1.2", "m1.3", "m3.2"}},
        {panel_model::VyDuoP,
         {"led", "button", "annunciator", "password", "line2", "line1", "m1.1", "m1.dp", "m1.2",
          "m1.3", "m3.2"}},
        {panel_model::VyQuad,
         {"led", "button", "line3", "line4", "line2", "line1", "m1.1", "m1.dp", "m1.2", "m1.3",
          "m3.2"}},
        {panel_model::VySP, {"line1", "m1.1", "m1.dp", "m1.2", "m1.3", "m3.2"}},
    };
    for (const auto& c : cases) {
        // A new project for each model, because the visitor walks all panels of the project and
        // earlier ones would add their records.
        TVyProject one;
        TVyPanel& panel = one.addPanel(c.model);
        addMessages(panel);
        EXPECT_EQ(orderOf(panel), c.expected) << "model " << c.model;
    }
}

TEST_F(KorvoOrder, VisitsThePanelsOneAfterAnother) {
    project.setSystemKind(TVyProject::kMultiPanel);
    TVyPanel& first = project.addPanel(panel_model::VySP);
    // The ports run against the order in which the panels are added. The panel on port 3 is still
    // met first, so the order of adding counts and not the port.
    first.setPort(3);
    TVyPanel& second = project.addPanel(panel_model::VyDuo);
    second.setPort(1);
    std::vector<TVyTag*> met;
    visitKorvoOrder(project, [&met](TVyTag& record) { met.push_back(&record); });
    ASSERT_EQ(met.size(), 5u);
    EXPECT_EQ(met[0], &first.lineRegisters()[0]);
    EXPECT_EQ(met[1], &second.buttonsLeds().ledWord());
}

}  // namespace
}  // namespace kalvo
