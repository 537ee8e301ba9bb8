// How large the main configuration screen wants to be at its largest.
#include "editors/main_screen/kalvo_view.h"
#include "editors/main_screen/main_screen_host.h"
#include "model/project.h"
#include "model/project_document.h"

namespace kalvo::editors {
namespace {

// The screen measured here is never shown: nothing reaches its host.
class NoHost : public MainScreenHost {
  public:
    void documentModified() override {}
    void writeToPanel() override {}
    void readFromPanel() override {}
    void verifyPanel() override {}
    void closeProject() override {}
};

}  // namespace

QSize largestMainScreenSize(const DriverCatalog& drivers, EditorFactory& editors,
                            UserInteraction& ui) {
    // One panel of each model behind a multiplexer: the ports shown, and
    // each picture in turn.
    ProjectDocument document(ui, nullptr);
    TVyProject& project = *document.project();
    project.setSystemKind(TVyProject::kMultiPanel);
    for (PANEL_TYPE model = panel_model::VyDuo; model <= panel_model::VySP; ++model) {
        project.addPanel(model).setPort(model);
        project.portTable().setModel(model, model);
    }
    project.portTable().setSelectedPort(1);

    NoHost host;
    CKalvoView screen(document, drivers, editors, host, ui);
    screen.initialUpdate(false);
    QSize largest = screen.sizeHint();
    for (int port = panel_model::VyDuoL; port <= panel_model::VySP; ++port) {
        screen.selectPort(port);
        largest = largest.expandedTo(screen.sizeHint());
    }
    return largest;
}

}  // namespace kalvo::editors
