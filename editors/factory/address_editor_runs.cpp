/*
 * Finds the panel on the context's port, runs the matching dialog on it and returns whether the
 * project changed. With no project, no panel on the port, or a model the editor does not fit, it
 * returns false and opens nothing.
 */
#include "editors/factory/address_editor_runs.h"

#include "editors/address_view/view_address_dlg.h"
#include "editors/annunciator/annunciator_dlg.h"
#include "editors/keys_leds/led_dlg.h"
#include "editors/system_addresses/msg_general_dlg.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::editors {

bool runAddressEditor(EditorKind kind, EditorContext& context) {
    if (!context.project) return false;
    TVyProject& project = *context.project;
    TVyPanel* panel = project.panelOnPort(context.selectedPort);
    if (!panel) return false;
    const ProjectPlace* place = context.place ? &*context.place : nullptr;
    switch (kind) {
        case EditorKind::SystemAddresses:
            return runSystemAddressSetup(project, *panel, context.ui, context.parent, place);
        case EditorKind::ButtonsLeds:
            return !panel->isSetPointModel() &&
                   runButtonsLeds(project, *panel, context.parent, place);
        case EditorKind::Annunciator:
            return panel->model() == panel_model::VyDuoP &&
                   runAnnunciatorSetup(project, *panel, context.parent, place);
        case EditorKind::AddressDatabase:
            // The view takes no place to open at. It writes to openNext instead: the place of the
            // row picked, or empty when none was.
            return runAddressView(project, *panel, context.ui, context.parent, &context.openNext);
        case EditorKind::Messages:
        case EditorKind::SetPoints:
            break;
    }
    return false;
}

}  // namespace kalvo::editors
