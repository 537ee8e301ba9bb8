// The check after a project is opened and the "Change" of its map file: the
// question, refusing it, and accepting it.
#include "tagmap/tag_map_conversion.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/scripted_interaction.h"
#include "model/file_access.h"
#include "model/project.h"
#include "model/project_document.h"
#include "model/project_file.h"
#include "tag_map_test_support.h"
#include "tagmap/conversion_prompt.h"
#include "tagmap/korvo_tag_map_services.h"

namespace kalvo {
namespace {

using test::fixtureMap;
using test::setTag;
using Texts = std::vector<std::string>;

// Answers the "Incomplete tag map" question from a queue and keeps what it saw.
class ScriptedPrompt : public KorvoConversionPrompt {
  public:
    // The question is recorded before it is answered, so a refused one can be examined too. With
    // no answer queued the result is false, which means a test that expects acceptance must queue
    // true.
    bool confirm(const Texts& messages, const std::string& mapPath) override {
        asked.push_back({messages, mapPath});
        const bool answer = !answers.empty() && answers.front();
        // Each answer is used once, in the order queued.
        if (!answers.empty()) answers.erase(answers.begin());
        return answer;
    }
    struct Question {
        Texts messages;
        std::string mapPath;
    };
    std::vector<Question> asked;
    std::vector<bool> answers;
};

class TagMapConversionTest : public ::testing::Test {
  protected:
    // The panel reference is bound to a panel that is added to project here, so project must stay
    // declared above panel: members are built in the order of their declaration. Both registers
    // agree with the map at first, and the tests then spoil a record or swap the map.
    TagMapConversionTest() : panel(test::tagNameProject(project, panel_model::VyDuo)) {
        project.setTagMapPath(fixtureMap("plant.map"));
        project.tagMaps().general.entries = {{"Pump", "A,5,12,0"}, {"Valve", "A,5,13,0"}};
        project.tagMaps().general.headerLine1 = "Korvo tag map";
        setTag(panel.lineRegisters()[0], "Pump", "A,5,12,0");
        setTag(panel.lineRegisters()[1], "Valve", "A,5,13,0");
    }

    ScriptedInteraction ui;
    ScriptedPrompt prompt;
    test::RecordingLabel label;
    // Built from the three members above it, so it has to stay below them.
    TagMapConversion conversion{ui, prompt, &label};
    TVyProject project;
    TVyPanel& panel;
};

TEST_F(TagMapConversionTest, AProjectThatFitsItsMapOpensWithoutAQuestion) {
    EXPECT_TRUE(conversion.checkAfterOpening(project));
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(TagMapConversionTest, OnlyTagNameProjectsAreChecked) {
    // This record would raise the question in tag-name mode, so only the mode switched off in the
    // next line keeps the check silent.
    setTag(panel.lineRegisters()[0], "Nowhere", "A,5,99,0");
    project.setTagNameMode(false);
    EXPECT_TRUE(conversion.checkAfterOpening(project));
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(TagMapConversionTest, AfterOpeningNoRefusesTheProjectAndYesConvertsIt) {
    // Refusal comes first because it leaves the records as they are, while acceptance rewrites
    // them.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Emptied in each pass so that index 0 below is this pass's question.
        prompt.asked.clear();
        prompt.answers = {yes};
        setTag(panel.lineRegisters()[0], "Nowhere", "A,5,99,0");
        setTag(panel.lineRegisters()[1], "", "A,5,13,0");

        EXPECT_EQ(conversion.checkAfterOpening(project), yes);

        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].mapPath, fixtureMap("plant.map"));
        EXPECT_EQ(prompt.asked[0].messages,
                  (Texts{"Tag name \"\" changed to \"Valve\" for address A,5,13,0\n",
                         "Error Tag map entry \"Nowhere,A,5,99,0\" not found in map file\n"}));
        // No keeps both records. Yes clears the first, whose address the map does not hold, and
        // gives the second the one name the map has for A,5,13,0.
        EXPECT_EQ(panel.lineRegisters()[0].address(), yes ? "" : "A,5,99,0");
        EXPECT_EQ(panel.lineRegisters()[1].tagName(), yes ? "Valve" : "");
    }
}

TEST_F(TagMapConversionTest, RefusingAChangedMapPutsTheOldMapPathAndLabelBack) {
    // This is a copy, taken before the new file replaces the maps. Comparing with it later shows
    // that entries and headers are both put back, not just the path.
    const TVyTagMaps before = project.tagMaps();
    prompt.answers = {false};
    ui.queueFile(fixtureMap("revised.map"));  // Valve is gone there

    EXPECT_FALSE(conversion.changeMapFile(project));

    ASSERT_EQ(prompt.asked.size(), 1u);
    // The question names the new file; refusing it restores the old one.
    EXPECT_EQ(prompt.asked[0].mapPath, fixtureMap("revised.map"));
    EXPECT_EQ(prompt.asked[0].messages,
              Texts{"Error Tag map entry \"Valve,A,5,13,0\" not found in map file\n"});
    EXPECT_EQ(project.tagMaps(), before);
    EXPECT_EQ(project.tagMapPath(), fixtureMap("plant.map"));
    // The label changes as soon as the file is chosen, before the question is answered, so a
    // refusal has to set it a second time.
    ASSERT_EQ(label.shown.size(), 2u);
    EXPECT_EQ(label.shown[0].text, "Tag map: revised.map");
    EXPECT_EQ(label.shown[1].text, "Tag map: plant.map");
    EXPECT_EQ(panel.lineRegisters()[1].address(), "A,5,13,0");
}

TEST_F(TagMapConversionTest, AcceptingAChangedMapKeepsItAndConverts) {
    prompt.answers = {true};
    ui.queueFile(fixtureMap("revised.map"));

    EXPECT_TRUE(conversion.changeMapFile(project));

    EXPECT_EQ(project.tagMapPath(), fixtureMap("revised.map"));
    EXPECT_EQ(project.tagMaps().general.headerLine2, "plant 8");
    // Pump still fits the new map and keeps its address. Valve's address is gone there, so that
    // record loses both address and name.
    EXPECT_EQ(panel.lineRegisters()[0].address(), "A,5,12,0");
    EXPECT_EQ(panel.lineRegisters()[1].address(), "");
    EXPECT_EQ(panel.lineRegisters()[1].tagName(), "");
    // One call only: the label was set by the choice, and nothing had to be put back.
    EXPECT_EQ(label.shown.size(), 1u);
}

TEST_F(TagMapConversionTest, ACancelledChoiceStillChecksTheMapInForce) {
    setTag(panel.lineRegisters()[0], "Nowhere", "A,5,99,0");
    // Cancelling the dialog does not end the step. The check goes on with plant.map, finds the
    // planted mismatch and asks, and the false result comes from the refusal.
    ui.queueFile(std::nullopt);
    prompt.answers = {false};

    EXPECT_FALSE(conversion.changeMapFile(project));

    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].mapPath, fixtureMap("plant.map"));
    EXPECT_EQ(project.tagMapPath(), fixtureMap("plant.map"));
    EXPECT_EQ(panel.lineRegisters()[0].address(), "A,5,99,0");
}

TEST_F(TagMapConversionTest, ANewMapThatFitsNeedsNoQuestion) {
    ui.queueFile(fixtureMap("revised.map"));
    // revised.map has no Valve, so this register is emptied first. A record without an address is
    // no mismatch.
    setTag(panel.lineRegisters()[1], "", "");
    // False does not mean that the change failed. No conversion was asked for or made, yet the new
    // path stays. In these tests true comes back only when the user accepts a conversion.
    EXPECT_FALSE(conversion.changeMapFile(project));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(project.tagMapPath(), fixtureMap("revised.map"));
}

TEST(InteractionConversionPrompt, AsksTheIncompleteTagMapQuestion) {
    ScriptedInteraction ui;
    InteractionConversionPrompt prompt(ui);
    ui.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(prompt.confirm({"a\n"}, "C:\\maps\\plant.map"));
    // Nobody there to answer: as if the window were closed.
    EXPECT_FALSE(prompt.confirm({"a\n"}, "C:\\maps\\plant.map"));

    // The message list "a\n" is not part of the question's text, which names only the map path.
    const Message asked = ui.messages().at(0);
    EXPECT_EQ(asked.text,
              "There are incompatiblities existing in the tag map file\n(C:\\maps\\plant.map) "
              "associated with this project.\n\nContinue?\n\nYes will clear all unresolved tags "
              "from the project.");
    EXPECT_EQ(asked.title, "Incomplete tag map");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
}

// The project document opening a tag-name project through this module.
class FakeKorvoHost : public PlcServices {
  public:
    std::optional<InstalledPlc> findInstalled(std::uint8_t manufacturer,
                                              std::uint8_t model) override {
        // The pair 34 and 1 is what saved() writes into the project's PLC data, so the two must be
        // changed together.
        if (manufacturer != 34 || model != 1) return std::nullopt;
        return InstalledPlc{"Korvo", "/plugins/Korvo"};
    }
    // The tests below need no plugin, so a null pointer is enough here.
    std::unique_ptr<PlcPlugin> load(const std::string&) override { return nullptr; }
};

class OpeningATagNameProject : public ::testing::Test {
  protected:
    // A saved project in tag-name mode whose line register 1 holds a tag.
    std::string saved(const std::string& mapPath, const std::string& name,
                      const std::string& address) {
        // A separate project is written to disk, so whatever the document shows later was read
        // from the file.
        TVyProject project(&host);
        TVyPanel& panel = test::tagNameProject(project, panel_model::VyDuo);
        project.plc() = {"Korvo", "/plugins/Korvo", 5, {34, 1, 0, 0}};
        project.setTagMapPath(mapPath);
        setTag(panel.lineRegisters()[0], name, address);
        const std::string path = scratch.path("plant.kvx");
        // EXPECT is used because an ASSERT macro returns without a value, which does not compile
        // in a method that returns a string.
        EXPECT_TRUE(replaceFileContents(path, writeProject(project)));
        return path;
    }

    FakeKorvoHost host;
    ScriptedInteraction ui;
    // Services are built from ui, and the document from ui, host and services, so the declarations
    // must keep this order. Destruction runs in reverse, and the document goes first.
    KorvoTagMapServices services{ui};
    ProjectDocument document{ui, &host, &services};
    test::ScratchFolder scratch;
};

TEST_F(OpeningATagNameProject, ReadsTheMapTheProjectNames) {
    ASSERT_TRUE(document.open(saved(fixtureMap("plant.map"), "Pump", "A,5,12,0")));
    EXPECT_EQ(document.project()->tagMaps().general.entries.size(), 2u);
    // The third set-point entry is Level, a type 7 line that the general map does not take.
    EXPECT_EQ(document.project()->tagMaps().setPoint.entries.size(), 3u);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(OpeningATagNameProject, RefusingTheConversionLeavesNoDocument) {
    const std::string path = saved(fixtureMap("plant.map"), "Old", "A,5,77,0");
    ui.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(document.open(path));
    EXPECT_EQ(document.pathName(), "");
    EXPECT_EQ(ui.messages().at(0).title, "Incomplete tag map");

    // Drops the messages of the refused open. The same file is then opened again, so its unknown
    // address raises the question a second time.
    ui.clear();
    ui.queueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(document.open(path));
    EXPECT_EQ(document.project()->panels().at(0)->lineRegisters()[0].address(), "");
}

TEST_F(OpeningATagNameProject, AMissingMapThatIsNotReplacedFailsTheOpen) {
    // Cancel turns down the offer to choose another map. The failed map load then makes the whole
    // open fail, so T004 is followed by the document's own Z002.
    ui.queueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(document.open(saved(fixtureMap("missing.map"), "Pump", "A,5,12,0")));
    EXPECT_EQ(ui.texts().at(0), "Error T004: Unable to open tag map file : " +
                                    fixtureMap("missing.map") + "\nPlease choose the map file");
    EXPECT_EQ(ui.texts().back(), "Error Z002: You are trying to read from an invalid file");
}

}  // namespace
}  // namespace kalvo
