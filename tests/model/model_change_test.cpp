/*
 * Checks which settings survive when the current panel changes to another model, when the user is
 * asked first, and what a refusal leaves behind. filledPanel gives the settings recognisable
 * values, the change runs against a scripted user, and the panel is then compared with a table of
 * expectations. Further tests cover the wording of the question, a project with several panels and
 * one with none. Answers must be queued before the change runs, since the question is put during
 * the call.
 */
#include "model/model_change.h"

#include <gtest/gtest.h>

#include <string>

#include "common/scripted_interaction.h"
#include "model/model_texts.h"
#include "model_builders.h"

namespace kalvo {
namespace {

using test::addMessage;

// A panel with something in every field the change rule looks at.
TVyPanel& filledPanel(TVyProject& project, PANEL_TYPE model, bool withMessages) {
    TVyPanel& panel = test::singlePanel(project, model);
    // Fills the registers whatever the model, which is why the change from 1 to 4 can still find
    // L3 and L4.
    for (int i = 0; i < kLineRegisterCount; ++i) {
        panel.lineRegisters()[i].setAddressText("L" + std::to_string(i + 1));
    }
    panel.buttonsLeds().ledWord().setAddressText("LED");
    panel.buttonsLeds().buttonWord().setAddressText("BTN");
    panel.buttonsLeds().ledControl()[0] = 2;
    panel.buttonsLeds().buttonAction()[4] = 1;
    panel.annunciatorWord().setAddressText("ANN");
    panel.plcPasswordRegister().setAddressText("PWD");
    panel.setLocalPassword(4711);
    // A new panel has its beeper on, so off is the value that shows whether the setting was
    // carried over.
    panel.setBeeperEnabled(false);
    panel.setFirstLocalMessageNumber(2);
    if (withMessages) {
        auto& message = addMessage(panel, 1, "P \xFF\xFF");
        message.dataItem1().setAddressText("M1");
        message.dataItem1().options().passwordProtected = true;
        addMessage(panel, 256, "Local", false);
    }
    return panel;
}

// One change and the state expected after it. The keeps flags say whether the values from
// filledPanel are still there or have gone back to their defaults.
struct ChangeCase {
    PANEL_TYPE from;
    PANEL_TYPE to;
    bool withMessages;
    bool asks;
    const char* lines;  // line registers 1..4 afterwards, "-" for empty
    std::size_t messages;
    bool keepsKeys;  // LED/button words and modes, beeper, first local number
    bool keepsPasswords;
    bool keepsAnnunciator;
};

std::string lineState(const TVyPanel& panel) {
    std::string state;
    for (const auto& tag : panel.lineRegisters()) state += tag.hasAddress() ? tag.address() : "-";
    return state;
}

TEST(ModelChangeTest, WhatEachChangeKeeps) {
    // Changes to or from model 5 clear everything and ask only if there are messages to lose. The
    // other changes keep messages, keys and the first two line registers. Passwords and the
    // annunciator word survive only in the cases whose target is model 3.
    const ChangeCase cases[] = {
        {1, 4, true, false, "L1L2L3L4", 2, true, false, false},  // 3 and 4 were kept in memory
        {4, 1, true, false, "L1L2--", 2, true, false, false},
        {1, 2, true, false, "L1L2--", 2, true, false, false},
        {3, 2, true, false, "L1L2--", 2, true, false, false},
        {1, 3, true, false, "L1L2--", 2, true, true, true},
        {3, 3, true, false, "L1L2L3L4", 2, true, true, true},  // same model: nothing happens
        {1, 5, true, true, "----", 0, false, false, false},
        {1, 5, false, false, "----", 0, false, false, false},
        {5, 4, true, true, "----", 0, false, false, false},
        {3, 5, true, true, "----", 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        TVyProject project;
        filledPanel(project, c.from, c.withMessages);
        ScriptedInteraction ui;
        // Queued even for cases that should not ask; the count of shown texts below tells whether
        // the question appeared.
        ui.queueAnswer(MessageAnswer::Yes);

        changeCurrentPanelModel(project, c.to, ui);

        EXPECT_EQ(ui.texts().size(), c.asks ? 1u : 0u);
        ASSERT_EQ(project.panels().size(), 1u);
        // Fetched again through the project, so the checks hold whether the change edits the panel
        // or puts another in its place.
        const TVyPanel& panel = *project.currentPanel();
        EXPECT_EQ(panel.model(), c.to);
        // Adding a panel does not touch the port table, so port 1 still says model 1 after 3 -> 3,
        // where nothing happens. A real change writes the new model there.
        EXPECT_EQ(project.portTable().model(1), c.from == c.to ? 1 : c.to);
        EXPECT_EQ(lineState(panel), c.lines);
        EXPECT_EQ(panel.messages().size(), c.messages);
        // Messages refer back to their panel, and those carried over must point to the one that
        // holds them now.
        for (const auto& message : panel.messages()) EXPECT_EQ(&message.panel(), &panel);

        EXPECT_EQ(panel.buttonsLeds().ledWord().hasAddress(), c.keepsKeys);
        EXPECT_EQ(panel.buttonsLeds().ledControl()[0], c.keepsKeys ? 2 : 0);
        // Inverted because filledPanel switched the beeper off: kept means off, reset means on.
        EXPECT_EQ(panel.beeperEnabled(), !c.keepsKeys);
        EXPECT_EQ(panel.firstLocalMessageNumber(), c.keepsKeys ? 2 : 0);

        EXPECT_EQ(panel.localPassword(), c.keepsPasswords ? 4711 : 0);
        EXPECT_EQ(panel.plcPasswordRegister().hasAddress(), c.keepsPasswords);
        if (!panel.messages().empty()) {
            // Losing the passwords also clears this option on the message's data item, while the
            // item's address M1 stays.
            EXPECT_EQ(panel.messages()[0].dataItem1().options().passwordProtected,
                      c.keepsPasswords);
            EXPECT_EQ(panel.messages()[0].dataItem1().address(), "M1");
        }
        EXPECT_EQ(panel.annunciatorWord().hasAddress(), c.keepsAnnunciator);
    }
}

TEST(ModelChangeTest, TheQuestionAndItsNo) {
    TVyProject project;
    TVyPanel& before = filledPanel(project, 1, true);
    ScriptedInteraction ui;  // answers with the default button

    EXPECT_FALSE(changeCurrentPanelModel(project, 5, ui));

    ASSERT_EQ(ui.messages().size(), 1u);
    const Message question = ui.messages()[0];
    EXPECT_EQ(
        question.text,
        "This operation will delete all the messages\nand addresses configured in the current "
        "project. Continue?\nChanging panels will not create a new project,\nif you would "
        "like to create a new project select NEW from the FILE menu.");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    // No is the default, so dismissing the box cannot delete the messages.
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);
    // Compares addresses: after a refusal the project must still hold the very same panel object,
    // not an equal copy.
    EXPECT_EQ(project.currentPanel(), &before);
    EXPECT_EQ(before.model(), 1);
    EXPECT_EQ(before.messages().size(), 2u);
}

TEST(ModelChangeTest, MultiPanelChangeStaysOnItsPort) {
    TVyProject project;
    project.setSystemKind(TVyProject::kMultiPanel);
    // Both ports start with model 1, so a change that landed on the wrong port would show up in
    // the checks below.
    project.portTable().setModel(1, 1);
    project.portTable().setModel(3, 1);
    // The selected port decides which panel is current; here it is the second one, so picking the
    // first by mistake would fail.
    project.portTable().setSelectedPort(3);
    project.addPanel(1).setPort(1);
    project.addPanel(1).setPort(3);
    ScriptedInteraction ui;

    ASSERT_TRUE(changeCurrentPanelModel(project, 4, ui));

    ASSERT_EQ(project.panels().size(), 2u);
    EXPECT_EQ(project.currentPanel()->port(), 3);
    EXPECT_EQ(project.currentPanel()->model(), 4);
    EXPECT_EQ(project.portTable().model(3), 4);
    EXPECT_EQ(project.portTable().model(1), 1);
    // The panel on port 1 also keeps its place at the front of the list.
    EXPECT_EQ(project.panels()[0]->model(), 1);
}

TEST(ModelChangeTest, NoCurrentPanelChangesNothing) {
    // A new project has no panels, so there is nothing to change; the call must return false and
    // not add a panel.
    TVyProject project;
    ScriptedInteraction ui;
    EXPECT_FALSE(changeCurrentPanelModel(project, 4, ui));
    EXPECT_TRUE(project.panels().empty());
}

}  // namespace
}  // namespace kalvo
