#include "korvo_visit_order.h"

#include "model/panel.h"
#include "model/project.h"

namespace kalvo {
namespace {

void visitPanel(TVyPanel& panel, const AddressVisitor& visit) {
    if (!panel.isSetPointModel()) {
        visit(panel.buttonsLeds().ledWord());
        visit(panel.buttonsLeds().buttonWord());
    }
    if (panel.model() == panel_model::VyDuoP) {
        visit(panel.annunciatorWord());
        visit(panel.plcPasswordRegister());
    }
    auto& lines = panel.lineRegisters();
    if (panel.displayLines() > 2) {
        visit(lines[2]);
        visit(lines[3]);
    }
    if (panel.displayLines() > 1) visit(lines[1]);
    visit(lines[0]);
    // The set-point value has no marker in its text; the message's own
    // presence rule still counts it, so set-point addresses are checked too.
    for (auto& message : panel.messages()) message.visitAddresses(visit);
}

}  // namespace

void visitKorvoOrder(TVyProject& project, const AddressVisitor& visit) {
    for (auto& panel : project.panels()) visitPanel(*panel, visit);
}

}  // namespace kalvo
