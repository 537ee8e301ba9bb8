// A project's map files: loading one, the file a project names (and the one
// other choice when it is missing), choosing one, and the tag-map line.
#include "tagmap/tag_map_files.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/scripted_interaction.h"
#include "model/project.h"
#include "tag_map_test_support.h"
#include "tagmap/applicable_tag_map.h"
#include "tagmap/tag_map_label.h"

namespace kalvo {
namespace {

using Entries = std::map<std::string, std::string>;
using test::fixtureMap;

// What plant.map holds. Its two type 5 lines go into both maps, while the type 7 line Level shows
// up only in the set-point map below.
const Entries kPlantGeneral{{"Pump", "A,5,12,0"}, {"Valve", "A,5,13,0"}};
const Entries kPlantSetPoint{{"Level", "A,7,4,0"}, {"Pump", "A,5,12,0"}, {"Valve", "A,5,13,0"}};

class TagMapFilesTest : public ::testing::Test {
  protected:
    TagMapFilesTest() {
        project.addPanel(panel_model::VyDuo);
        // Something to lose, so that a failure that touches the maps shows.
        project.tagMaps().general.entries = {{"Kept", "A,5,1,0"}};
        project.tagMaps().general.headerLine1 = "kept header";
        project.setTagMapPath("/old/kept.map");
    }

    // Compares with the values the constructor planted, so those two places must be changed
    // together.
    void expectUntouched() {
        EXPECT_EQ(project.tagMaps().general.entries, (Entries{{"Kept", "A,5,1,0"}}));
        EXPECT_EQ(project.tagMaps().general.headerLine1, "kept header");
        EXPECT_EQ(project.tagMapPath(), "/old/kept.map");
    }

    ScriptedInteraction ui;
    test::RecordingLabel label;
    // The label is handed over in each test so that the steps which must leave it alone can be
    // checked as well.
    TagMapFiles files{ui, &label};
    TVyProject project;
};

TEST_F(TagMapFilesTest, LoadFillsBothMapsButLeavesThePathToTheCaller) {
    EXPECT_TRUE(files.loadMapFile(project, fixtureMap("plant.map")));
    EXPECT_EQ(project.tagMaps().general.entries, kPlantGeneral);
    EXPECT_EQ(project.tagMaps().setPoint.entries, kPlantSetPoint);
    EXPECT_EQ(project.tagMaps().setPoint.headerLine2, "plant 7, rev 2");
    // Storing the path and telling the label are not part of loadMapFile. chooseMapFile does both
    // after a load that worked, so a caller that uses this method directly has to store the path
    // itself.
    EXPECT_EQ(project.tagMapPath(), "/old/kept.map");
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(label.shown.empty());
}

TEST_F(TagMapFilesTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    const std::string missing = fixtureMap("missing.map");
    // The error message is the method's own, so a caller that gets false need not report the file
    // again.
    EXPECT_FALSE(files.loadMapFile(project, missing));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Error T005: Unable to open map file " + missing);
    EXPECT_EQ(ui.messages()[0].buttons, MessageButtons::Ok);
    expectUntouched();
}

TEST_F(TagMapFilesTest, TheProjectsOwnFileLoadsWithoutAWord) {
    project.setTagMapPath(fixtureMap("plant.map"));
    EXPECT_TRUE(files.loadProjectMapFile(project));
    EXPECT_EQ(project.tagMaps().general.entries, kPlantGeneral);
    EXPECT_TRUE(ui.messages().empty());
    // The file dialog is offered only once the project's own file has failed to open.
    EXPECT_TRUE(ui.fileChoices().empty());
}

TEST_F(TagMapFilesTest, AMissingProjectFileOffersOneOtherChoice) {
    const std::string plant = fixtureMap("plant.map");
    const std::string missing = fixtureMap("missing.map");
    struct Case {
        const char* what;
        MessageAnswer answer;
        std::optional<std::string> chosen;  // nothing: the dialog is cancelled
        // Tells whether the file dialog is expected at all. It stays away when the user cancels
        // the T004 message.
        bool fileDialog;
        bool result;
        std::string pathAfter;
    } const cases[] = {
        {"cancel", MessageAnswer::Cancel, plant, false, false, missing},
        {"OK, dialog cancelled", MessageAnswer::Ok, std::nullopt, true, false, missing},
        {"OK, another file", MessageAnswer::Ok, plant, true, true, plant},
        // The choice is stored even though it cannot be read: the read fails.
        {"OK, unreadable choice", MessageAnswer::Ok, missing + "2", true, false, missing + "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cancel pass leaves its queued file unused. It has to be dropped here, or the next
        // pass would be given plant.map where it wants a cancelled dialog.
        ui.clear();
        ui.queueAnswer(c.answer);
        ui.queueFile(c.chosen);
        // Set anew in each pass because the passes that choose a file leave their choice behind as
        // the project's path.
        project.setTagMapPath(missing);

        EXPECT_EQ(files.loadProjectMapFile(project), c.result);

        const auto messages = ui.messages();
        // ASSERT stops the test here, since the lines below read the first message.
        ASSERT_GE(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Error T004: Unable to open tag map file : " + missing +
                                        "\nPlease choose the map file");
        EXPECT_EQ(messages[0].title, "Error");
        EXPECT_EQ(messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(messages[0].buttons, MessageButtons::OkCancel);
        ASSERT_EQ(ui.fileChoices().size(), c.fileDialog ? 1u : 0u);
        if (c.fileDialog) {
            EXPECT_EQ(ui.fileChoices()[0].mode, FileChoice::Mode::Open);
            EXPECT_EQ(ui.fileChoices()[0].title, "Open Tag Map File");
            EXPECT_EQ(ui.fileChoices()[0].filter,
                      "Korvo Map Files (*.map)|*.map|All Files (*.*)|*.*||");
            EXPECT_EQ(ui.fileChoices()[0].initialPath, "");
        }
        EXPECT_EQ(project.tagMapPath(), c.pathAfter);
        if (c.result) {
            EXPECT_EQ(project.tagMaps().general.entries, kPlantGeneral);
        }
        // Only the unreadable choice adds T005.
        EXPECT_EQ(messages.size(), c.fileDialog && c.chosen && !c.result ? 2u : 1u);
    }
    // The label stays silent even in the pass that switches to another file: loadProjectMapFile
    // stores the new path without showing it.
    EXPECT_TRUE(label.shown.empty());
}

TEST_F(TagMapFilesTest, ChoosingAFileStoresItsPathAndShowsItsName) {
    ui.queueFile(fixtureMap("plant.map"));
    // Unlike loadMapFile, this stores the path and sets the label too, each after the file has
    // been read.
    EXPECT_TRUE(files.chooseMapFile(project));
    EXPECT_EQ(project.tagMapPath(), fixtureMap("plant.map"));
    EXPECT_EQ(project.tagMaps().general.entries, kPlantGeneral);
    ASSERT_EQ(label.shown.size(), 1u);
    EXPECT_EQ(label.shown[0], (TagMapLabelState{true, "Tag map: plant.map"}));
    EXPECT_EQ(ui.fileChoices().at(0).title, "Open Tag Map File");
}

TEST_F(TagMapFilesTest, ACancelledOrUnreadableChoiceChangesNothing) {
    ui.queueFile(std::nullopt);
    EXPECT_FALSE(files.chooseMapFile(project));
    EXPECT_TRUE(ui.messages().empty());

    // Here an unreadable choice leaves the old path in place, whereas loadProjectMapFile stores
    // the choice before it tries to read it.
    ui.queueFile(fixtureMap("missing.map"));
    EXPECT_FALSE(files.chooseMapFile(project));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Error T005: Unable to open map file " +
                                                   fixtureMap("missing.map")});
    expectUntouched();
    EXPECT_TRUE(label.shown.empty());
}

// The name is what follows the last slash or backslash. A path that ends in a separator therefore
// gives "Tag map: " with nothing after it, and only an empty path gives the state with false and
// no text.
TEST(TagMapLabelText, ShowsTheFileNameOrNothing) {
    struct {
        std::string path;
        TagMapLabelState state;
    } const cases[] = {
        {"", {false, ""}},
        {"C:\\Korvo\\Maps\\plant.map", {true, "Tag map: plant.map"}},
        {"/home/op/maps/line 2.map", {true, "Tag map: line 2.map"}},
        {"plant.map", {true, "Tag map: plant.map"}},
        {"C:\\maps\\", {true, "Tag map: "}},
    };
    for (const auto& c : cases) EXPECT_EQ(tagMapLabelFor(c.path), c.state) << c.path;
}

TEST(ApplicableTagMap, IsTheSetPointMapOnlyForASetPointCurrentPanel) {
    TVyProject project;
    // Two panels on different ports, so that the selected port decides which one is current.
    project.setSystemKind(TVyProject::kMultiPanel);
    project.addPanel(panel_model::VyQuad).setPort(1);
    project.addPanel(panel_model::VySP).setPort(2);
    struct {
        std::int32_t selectedPort;
        const TVyTagMap* expected;
    } const cases[] = {
        {1, &project.tagMaps().general},
        {2, &project.tagMaps().setPoint},
        {3, &project.tagMaps().general},  // no panel there
    };
    for (const auto& c : cases) {
        project.portTable().setSelectedPort(c.selectedPort);
        // Addresses are compared, not contents. Both maps are empty here and would be equal by
        // value, and callers must get the project's own map, not a copy.
        EXPECT_EQ(&applicableTagMap(project), c.expected) << "port " << c.selectedPort;
    }
}

}  // namespace
}  // namespace kalvo
