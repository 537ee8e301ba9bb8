#include "editors/setpoints/run_sp_config.h"

#include "editors/setpoints/sp_config_dlg.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::editors {
namespace {

TVyPanel* panelOnPort(TVyProject& project, int port) {
    for (auto& panel : project.panels()) {
        if (panel->port() == port) return panel.get();
    }
    return project.currentPanel();
}

}  // namespace

bool runSetPointEditor(EditorContext& context) {
    if (!context.project) return false;
    TVyProject& project = *context.project;
    TVyPanel* panel = panelOnPort(project, context.selectedPort);
    if (!panel || !panel->isSetPointModel()) return false;
    const bool wasChanged = project.isChanged();
    project.setChanged(false);
    CSPConfigDlg dialog(project, *panel, context.ui, context.parent);
    dialog.exec();
    const bool changed = project.isChanged();
    project.setChanged(wasChanged || changed);
    return changed;
}

}  // namespace kalvo::editors
