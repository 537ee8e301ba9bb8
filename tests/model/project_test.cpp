/*
 * Checks how a project holds its panels, fills its ports, copies itself and has addresses tested.
 * In a multi-panel system the selected port decides which panel is the current one, and putting or
 * removing a panel works on that port. Copies must be deep: the records inside refer to their own
 * panel and project. Address checks go through the project to a plug-in loaded on first use, and a
 * fake records those loads.
 */
#include <gtest/gtest.h>

#include "fake_plc_services.h"
#include "model_builders.h"

namespace kalvo {
namespace {

TEST(ProjectTest, NewProjectHasNoPanelButPort1HoldsModel1) {
    TVyProject project;
    EXPECT_TRUE(project.panels().empty());
    EXPECT_EQ(project.currentPanel(), nullptr);
    EXPECT_EQ(project.portTable().model(1), 1);
    EXPECT_EQ(project.systemKind(), TVyProject::kSinglePanel);
    EXPECT_FALSE(project.tagNameMode());
}

TEST(ProjectTest, PutPanelInASinglePanelSystemReplacesEverythingOnPort1) {
    TVyProject project;
    project.addPanel(1);
    project.addPanel(2).setPort(3);
    auto panel = std::make_unique<TVyPanel>(&project, 4);
    panel->setPort(5);
    // Taken before the move empties the pointer, to show later that this very object was adopted
    // and its port changed from 5 to 1.
    TVyPanel* put = panel.get();
    project.putPanel(std::move(panel));
    ASSERT_EQ(project.panels().size(), 1u);
    EXPECT_EQ(project.panels()[0].get(), put);
    EXPECT_EQ(put->port(), 1);
    EXPECT_EQ(project.currentPanel(), put);
}

TEST(ProjectTest, PutPanelInAMultiPanelSystemUsesTheSelectedPort) {
    TVyProject project;
    project.setSystemKind(TVyProject::kMultiPanel);
    project.addPanel(1).setPort(1);
    project.addPanel(2).setPort(4);

    project.portTable().setSelectedPort(4);
    // Port 4 is taken, so its panel is replaced in place and the count stays at 2. Port 2,
    // selected next, is free, so the same call adds a third.
    TVyPanel& replaced = project.putPanelCopy(TVyPanel(&project, 3));
    ASSERT_EQ(project.panels().size(), 2u);
    EXPECT_EQ(replaced.port(), 4);
    EXPECT_EQ(project.currentPanel(), &replaced);
    EXPECT_EQ(project.panels()[1]->model(), 3);

    project.portTable().setSelectedPort(2);
    EXPECT_EQ(project.currentPanel(), nullptr);
    project.putPanelCopy(TVyPanel(&project, 5));
    ASSERT_EQ(project.panels().size(), 3u);
    EXPECT_EQ(project.currentPanel()->model(), 5);

    project.removeCurrentPanel();
    EXPECT_EQ(project.panels().size(), 2u);
    EXPECT_EQ(project.currentPanel(), nullptr);
}

TEST(ProjectTest, PanelCountRule) {
    TVyProject single;
    EXPECT_TRUE(single.panelCountMatches(1));
    EXPECT_FALSE(single.panelCountMatches(0));
    EXPECT_FALSE(single.panelCountMatches(2));

    TVyProject multi;
    multi.setSystemKind(TVyProject::kMultiPanel);
    // A new table already holds model 1 on port 1, so the test starts from a cleared one. Ports 1
    // and 3 are then used, and the rule counts used ports, 2, not the highest port number, 3.
    multi.portTable().clearAll();
    multi.portTable().setModel(1, 1);
    multi.portTable().setModel(3, 4);
    EXPECT_TRUE(multi.panelCountMatches(2));
    EXPECT_FALSE(multi.panelCountMatches(1));
    EXPECT_FALSE(multi.panelCountMatches(3));
}

TEST(ProjectTest, CopyIsDeepAndLoadsItsOwnPlugin) {
    test::FakePlcServices services;
    TVyProject project(&services);
    project.plc().path = "/dll/Orvane";
    project.plc().name = "Orvane";
    project.plc().encodedAddressLength = 7;
    project.plc().attributes = {1, 9, 0};
    project.setSystemKind(TVyProject::kMultiPanel);
    project.portTable().setModel(2, 4);
    project.setFileName("plant.kvx");
    TVyPanel& panel = project.addPanel(1);
    auto& message = test::addMessage(panel, 1, "\xFF");
    ASSERT_TRUE(message.dataItem1().assignAddress("n7:1", 0));
    project.addPanel(4).setPort(2);
    ASSERT_NE(project.plugin(), nullptr);
    ASSERT_EQ(services.log().loads.size(), 1u);

    // Unlike a snapshot, which loads nothing, copy() loads the plug-in again, so the log shows the
    // same path twice.
    auto copy = project.copy();

    EXPECT_EQ(services.log().loads, (std::vector<std::string>{"/dll/Orvane", "/dll/Orvane"}));
    EXPECT_NE(copy->plugin(), project.plugin());
    EXPECT_TRUE(copy->equals(project));
    EXPECT_EQ(copy->portTable(), project.portTable());
    EXPECT_EQ(copy->fileName(), "plant.kvx");
    EXPECT_EQ(copy->plc(), project.plc());
    ASSERT_EQ(copy->panels().size(), 2u);
    const TVyPanel& copied = *copy->panels()[0];
    EXPECT_NE(&copied, &panel);
    EXPECT_EQ(copied.project(), copy.get());
    EXPECT_EQ(&copied.messages()[0].panel(), &copied);
    EXPECT_EQ(copied.messages()[0].dataItem1().project(), copy.get());
    EXPECT_EQ(copied.messages()[0].dataItem1().address(), "N7:1");
    EXPECT_EQ(copied.messages()[0].dataItem1().descriptor().encoded(),
              panel.messages()[0].dataItem1().descriptor().encoded());

    // Changing the copy leaves the original alone.
    copy->panels()[0]->messages()[0].setText("changed");
    EXPECT_EQ(panel.messages()[0].text(), "\xFF");
}

TEST(ProjectTest, CopyTakesTheTagMapsOnlyInTagNameMode) {
    TVyProject project;
    project.tagMaps().general.entries["Tank"] = "D,5,1,0";
    project.setTagMapPath("/maps/plant.map");
    // The maps are left out here although the path is carried over; a snapshot, by contrast, keeps
    // the maps even outside tag-name mode.
    EXPECT_TRUE(project.copy()->tagMaps().general.entries.empty());
    EXPECT_EQ(project.copy()->tagMapPath(), "/maps/plant.map");

    project.setTagNameMode(true);
    auto copy = project.copy();
    EXPECT_TRUE(copy->tagNameMode());
    EXPECT_EQ(copy->tagMaps(), project.tagMaps());
}

TEST(ProjectTest, AddressesAreCheckedByTheProjectsPlugin) {
    test::FakePlcServices services;
    TVyProject project(&services);
    project.plc().path = "/dll/Orvane";
    TVyTag tag(&project);

    EXPECT_TRUE(tag.assignAddress("n7:010", 0));
    // The plug-in's form replaces what was typed: upper case and no leading zero.
    EXPECT_EQ(tag.address(), "N7:10");
    EXPECT_TRUE(tag.assignAddress("n7:011", 0, true));
    EXPECT_EQ(tag.address(), "n7:011") << "kept as typed (tag-name mode)";

    const auto encoded = tag.descriptor().encoded();
    // A refused address must leave both the old text and the old encoded form, so that the two
    // still belong together.
    EXPECT_FALSE(tag.assignAddress("bad", 0));
    EXPECT_EQ(tag.address(), "n7:011");
    EXPECT_EQ(tag.descriptor().encoded(), encoded);

    // An empty text clears the tag and counts as success. It does not reach the plug-in, which is
    // why three validations are logged for four calls.
    EXPECT_TRUE(tag.assignAddress("", 0));
    EXPECT_FALSE(tag.hasAddress());
    EXPECT_EQ(services.log().validations, (std::vector<std::string>{"n7:010", "n7:011", "bad"}));
    EXPECT_EQ(services.log().loads.size(), 1u) << "one load for the project's life";

    TVyTag orphan;
    EXPECT_FALSE(orphan.assignAddress("N7:1", 0)) << "no project, no plug-in";
}

}  // namespace
}  // namespace kalvo
