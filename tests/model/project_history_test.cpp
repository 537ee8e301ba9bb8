// What the desktop program's Undo and Redo rest on: a project's snapshot,
// putting one back in place, and ProjectDocument::change reporting each
// change with the project as it was before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/scripted_interaction.h"
#include "fake_plc_services.h"
#include "model/project_document.h"
#include "model/project_file.h"
#include "model/project_history.h"
#include "model_builders.h"

namespace kalvo {
namespace {

// A multi-panel project with every kind of record filled in: PLC attribute
// bytes, addresses of every kind (fixed and data items), local entries, tag
// maps (held though the project is not in tag-name mode) and a map path.
void fillProject(TVyProject& project) {
    // The path comes first because the first assignAddress below loads the plug-in from it, and
    // without a plug-in an address is refused. A failed assertion in this helper ends the helper,
    // not the calling test.
    project.plc().path = "/dll/Orvane";
    project.plc().name = "Orvane";
    project.plc().encodedAddressLength = 7;
    project.plc().attributes = {1, 9, 4, 0, 2, 1};
    project.setSystemKind(TVyProject::kMultiPanel);
    project.portTable().setModel(1, panel_model::VyDuoP);
    project.portTable().setModel(3, panel_model::VyQuad);
    // Port 3 is selected here and later given to the quad panel, which makes that one the current
    // panel. The delete step of the change test relies on it.
    project.portTable().setSelectedPort(3);
    project.setFileName("plant.kvx");
    project.tagMaps().general.entries["Tank"] = "D,5,1,0";
    project.setTagMapPath("/maps/plant.map");

    TVyPanel& keypad = project.addPanel(panel_model::VyDuoP);
    ASSERT_TRUE(keypad.annunciatorWord().assignAddress("n7:90", 1));
    ASSERT_TRUE(keypad.buttonsLeds().ledWord().assignAddress("n7:91", 1));
    auto& plc = test::addMessage(keypad, 4, "Tank \xFF\xFF\xFF\xFC\xFF");
    ASSERT_TRUE(plc.dataItem1().assignAddress("n7:1", 0));
    plc.dataItem1().options().plcControlledDecimalPoint = true;
    ASSERT_TRUE(plc.dataItem1().decimalPointAddress().assignAddress("n7:2", 1));
    test::addMessage(keypad, 256, "Menu", false).setFolder(true);
    test::addMessage(keypad, 255, "Pump \xFE\xFE", false).setLevel(1);
    ASSERT_TRUE(keypad.messages().back().dataItem2().assignAddress("n7:3", 1));

    TVyPanel& quad = project.addPanel(panel_model::VyQuad);
    quad.setPort(3);
    ASSERT_TRUE(quad.lineRegisters()[3].assignAddress("n7:40", 0));
    test::addMessage(quad, 1, "Line \xFD");
    ASSERT_TRUE(quad.messages().back().dataItem3().assignAddress("n7:41", 1));
}

// Changes something of every kind `fillProject` filled in.
void changeEverything(TVyProject& project) {
    project.plc().path = "/dll/Surrat";
    project.plc().name = "Surrat";
    project.plc().attributes = {1, 11, 0};
    project.portTable().setModel(5, panel_model::VyDuo);
    // An additional panel, so restoring has to remove a record too and not just overwrite the ones
    // it finds.
    project.addPanel(panel_model::VyDuo).setPort(5);
    project.panels()[0]->messages().clear();
    project.panels()[1]->lineRegisters()[3].reset();
    project.tagMaps().general.entries.clear();
    project.setTagMapPath("/maps/other.map");
    project.setTagNameMode(true);
    project.setFileName("renamed.kvx");
}

TEST(ProjectSnapshotTest, RestoringASnapshotBringsBackEveryRecordButTheFileName) {
    test::FakePlcServices services;
    TVyProject project(&services);
    fillProject(project);
    // The written file serves as the measure of equality for whole projects. Some values, such as
    // the attributes and an encoded descriptor, are also compared one by one after the restore.
    const std::string written = writeProject(project);
    const auto encoded =
        project.panels()[0]->messages()[0].dataItem1().descriptor().encoded();

    const auto snapshot = project.snapshot();
    EXPECT_EQ(writeProject(*snapshot), written);
    changeEverything(project);
    // Without a real difference here the comparison after restoring would prove nothing.
    ASSERT_NE(writeProject(project), written);

    project.restore(*snapshot);
    // The file name follows the file the document was last saved as.
    EXPECT_EQ(project.fileName(), "renamed.kvx");
    // With the name set back by hand, a difference left in the written text must come from the
    // restore.
    project.setFileName("plant.kvx");
    EXPECT_EQ(writeProject(project), written);
    EXPECT_EQ(project.plc().attributes, (std::vector<std::uint8_t>{1, 9, 4, 0, 2, 1}));
    EXPECT_FALSE(project.tagNameMode());
    EXPECT_EQ(project.tagMaps().general.entries.at("Tank"), "D,5,1,0");
    EXPECT_EQ(project.tagMapPath(), "/maps/plant.map");
    EXPECT_EQ(project.portTable().selectedPort(), 3);
    EXPECT_EQ(project.panels()[0]->messages()[0].dataItem1().descriptor().encoded(), encoded);
    // The restored records are the project's own, not the snapshot's.
    EXPECT_EQ(project.panels()[0]->project(), &project);
    EXPECT_EQ(project.panels()[0]->messages()[0].dataItem1().project(), &project);
}

TEST(ProjectSnapshotTest, ASnapshotLoadsNoPluginAndRestoringKeepsTheOneOfTheSamePlc) {
    test::FakePlcServices services;
    TVyProject project(&services);
    fillProject(project);
    ASSERT_NE(project.plugin(), nullptr);
    // Assigning addresses in fillProject has already loaded the plug-in, so the count starts at
    // one and not at zero.
    ASSERT_EQ(services.log().loads.size(), 1u);

    const auto snapshot = project.snapshot();
    PlcPlugin* loaded = project.plugin();
    EXPECT_EQ(services.log().loads.size(), 1u) << "a snapshot loads nothing";

    project.panels()[0]->messages().clear();
    project.restore(*snapshot);
    EXPECT_EQ(project.plugin(), loaded) << "same PLC, same plug-in";
    EXPECT_EQ(services.log().loads.size(), 1u);

    // Another PLC put back: its plug-in is loaded on first use.
    project.plc().path = "/dll/Surrat";
    const auto surrat = project.snapshot();
    // The project goes back to Orvane and on to Surrat with no call to plugin() in between, so
    // neither restore loads anything. The log gains its second entry when plugin() is asked for
    // after them.
    project.restore(*snapshot);
    project.restore(*surrat);
    ASSERT_NE(project.plugin(), nullptr);
    EXPECT_EQ(services.log().loads,
              (std::vector<std::string>{"/dll/Orvane", "/dll/Surrat"}));
}

// Keeps the reported steps as names and written texts, matched by index, so a test can compare
// them with plain values.
class RecordingHistory : public ProjectHistory {
  public:
    // The history owns the project it is handed and lets it go on return; the written text is what
    // remains of it.
    void recordStep(const std::string& name, std::unique_ptr<TVyProject> before) override {
        names.push_back(name);
        befores.push_back(writeProject(*before));
    }
    std::vector<std::string> names;
    std::vector<std::string> befores;
};

TEST(ProjectDocumentChangeTest, AChangeIsOneStepWithTheProjectAsItWasAndNoChangeIsNone) {
    test::FakePlcServices services;
    ScriptedInteraction ui;
    ProjectDocument document(ui, &services);
    // Filled before the history is attached, and not through change, so the list of steps starts
    // empty.
    fillProject(*document.project());
    const std::string before = writeProject(*document.project());
    RecordingHistory history;
    document.setHistory(&history);

    struct Case {
        const char* name;
        std::function<bool(TVyProject&)> edit;
        // The edit's own return value says whether it changed something; false must leave no step
        // behind.
        bool changes;
    };
    const Case cases[] = {
        {"Refused", [](TVyProject&) { return false; }, false},
        {"PLC Change", [](TVyProject& p) { p.plc().attributes = {1, 11}; return true; }, true},
        {"Delete Panel",
         [](TVyProject& p) {
             // The port entry and the panel go together, since a multi-panel project needs as many
             // panels as it has used ports.
             p.portTable().clear(3);
             p.removeCurrentPanel();
             return true;
         },
         true},
    };
    // states[i] is the project after i accepted edits: 0 as filled, 1 after the PLC change, 2
    // after the deletion. Step i must therefore carry states[i] as its earlier form.
    std::vector<std::string> states{before};
    for (const Case& c : cases) {
        const bool changed =
            document.change(c.name, [&] { return c.edit(*document.project()); });
        EXPECT_EQ(changed, c.changes) << c.name;
        if (changed) states.push_back(writeProject(*document.project()));
    }
    EXPECT_EQ(history.names, (std::vector<std::string>{"PLC Change", "Delete Panel"}));
    ASSERT_EQ(history.befores.size(), 2u);
    EXPECT_EQ(history.befores[0], states[0]);
    EXPECT_EQ(history.befores[1], states[1]);
    // If the deletion had changed nothing, the checks above could not tell a state taken before it
    // from one taken after it.
    EXPECT_NE(states[1], states[2]);
    EXPECT_TRUE(document.isModified());
}

TEST(ProjectDocumentChangeTest, AnEditThatReplacesTheProjectIsReportedWithTheOldOne) {
    test::FakePlcServices services;
    ScriptedInteraction ui;
    ProjectDocument document(ui, &services);
    fillProject(*document.project());
    const std::string before = writeProject(*document.project());
    RecordingHistory history;
    document.setHistory(&history);

    document.change("Read from Panel", [&] {
        // The edit swaps the whole project object, so the earlier state has to be secured before
        // the edit runs; the new, empty project would not write out like the filled one.
        document.setProject(std::make_shared<TVyProject>(&services));
        return true;
    });
    ASSERT_EQ(history.befores.size(), 1u);
    EXPECT_EQ(history.befores[0], before);
}

TEST(ProjectDocumentChangeTest, WithoutAHistoryAChangeOnlyMarksTheDocument) {
    test::FakePlcServices services;
    ScriptedInteraction ui;
    ProjectDocument document(ui, &services);
    // With no history attached the edit's result still comes back unchanged, and it alone decides
    // whether the document is marked as modified.
    EXPECT_FALSE(document.change("Nothing", [] { return false; }));
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.change("Something", [] { return true; }));
    EXPECT_TRUE(document.isModified());
}

}  // namespace
}  // namespace kalvo
