/*
 * Picks the panel to edit and runs the set-point dialog on it modally. The panel on the selected
 * port comes first, then the project's current one; without a project or a set-point panel the
 * result is false and no dialog opens.
 */
#include "editors/setpoints/run_sp_config.h"

#include "editors/setpoints/sp_config_dlg.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::editors {

bool runSetPointEditor(EditorContext& context) {
    if (!context.project) return false;
    TVyProject& project = *context.project;
    TVyPanel* panel = project.panelOnPort(context.selectedPort);
    if (!panel) panel = project.currentPanel();
    if (!panel || !panel->isSetPointModel()) return false;
    CSPConfigDlg dialog(project, *panel, context.ui, context.parent);
    // This must come before exec(), which returns only once the dialog closes.
    if (context.place) dialog.showPlace(*context.place);
    // Accepting is storing, and storing marks the project changed.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kalvo::editors
