/*
 * Swaps the project's current panel for a newly built one of another model. A replacement is
 * filled first, either with the old panel's settings or, when the set-point model is on one side,
 * with nothing but the port. Only then does it go into the project and the port table, so a
 * refused question leaves both untouched.
 */
#include "model_change.h"

#include <memory>

#include "common/user_interaction.h"
#include "model/model_texts.h"
#include "model/project.h"

namespace kalvo {
namespace {

void carryOverTextPanel(const TVyPanel& from, TVyPanel& to) {
    to.buttonsLeds() = from.buttonsLeds();
    to.setLocalPassword(from.localPassword());
    // Each copy is built with the new panel as its owner; a plain copy would keep pointing at the
    // old panel.
    for (const auto& message : from.messages()) to.messages().emplace_back(to, message);
    to.plcPasswordRegister() = from.plcPasswordRegister();
    to.setFirstLocalMessageNumber(from.firstLocalMessageNumber());
    to.lineRegisters() = from.lineRegisters();
    to.setBeeperEnabled(from.beeperEnabled());
    // Registers past the new display's last line are emptied: going from VyQuad to VyDuo, indexes
    // 2 and 3 are reset, while a four-line target skips the loop.
    for (int line = to.displayLines(); line < kLineRegisterCount; ++line) {
        to.lineRegisters()[line].reset();
    }
    if (to.model() == panel_model::VyDuoP) {
        to.annunciatorWord() = from.annunciatorWord();
    } else {
        to.annunciatorWord().reset();
    }
}

void startSetPointSwitch(TVyPanel& to) {
    to.annunciatorWord().reset();
    to.buttonsLeds().resetModes();
    to.setLocalPassword(0);
    to.messages().clear();
    to.plcPasswordRegister().reset();
    to.setFirstLocalMessageNumber(0);
    for (auto& tag : to.lineRegisters()) tag.reset();
}

// Only the keypad model keeps passwords.
void dropPasswords(TVyPanel& panel) {
    for (auto& message : panel.messages()) {
        message.dataItem1().options().passwordProtected = false;
    }
    panel.setLocalPassword(0);
    panel.plcPasswordRegister().reset();
}

}  // namespace

bool changeCurrentPanelModel(TVyProject& project, PANEL_TYPE newModel, UserInteraction& ui) {
    TVyPanel* current = project.currentPanel();
    if (!current || current->model() == newModel) return false;

    auto replacement = std::make_unique<TVyPanel>(&project, newModel);
    // Equal models have already returned, so exactly one side is VySP when this is true.
    const bool setPointSwitch =
        newModel == panel_model::VySP || current->model() == panel_model::VySP;
    if (setPointSwitch && !current->messages().empty()) {
        Message question{model_texts::kModelChangeQuestion,
                         MessageIcon::Question,
                         MessageButtons::YesNo,
                         {},
                         MessageAnswer::No};
        if (ui.show(question) != MessageAnswer::Yes) return false;
    }

    if (setPointSwitch) {
        startSetPointSwitch(*replacement);
    } else {
        carryOverTextPanel(*current, *replacement);
    }
    replacement->setPort(current->port());
    if (newModel != panel_model::VyDuoP) dropPasswords(*replacement);

    // The move leaves replacement null, so the port is read through this pointer afterwards.
    const TVyPanel* placed = replacement.get();
    project.putPanel(std::move(replacement));
    project.portTable().setModel(placed->port(), newModel);
    return true;
}

}  // namespace kalvo
