#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editors/editor_factory.h"
#include "editors/main_screen/kalvo_view.h"
#include "editors/main_screen/main_screen_host.h"
#include "model/panel_catalog.h"
#include "model/project_plc.h"
#include "plchost/driver_catalog.h"
#include "plchost/model_plc_services.h"
#include "tagmap/korvo_tag_map_services.h"

class QAbstractButton;
class QMenu;

namespace kalvo {
class ProjectDocument;
class TVyPanel;
class TVyProject;
}  // namespace kalvo

namespace kalvo::editors {

class CPortStatic;
class CPanelButton;

// Stands in for the editors: records what the screen opens and answers as
// told.
class RecordingFactory : public EditorFactory {
  public:
    RecordingFactory();
    bool isAvailable(EditorKind kind) const override { return available.count(kind) != 0; }
    bool run(EditorKind kind, EditorContext& context) override;
    QString title(EditorKind kind) const override;

    struct Run {
        EditorKind kind;
        int port;
        std::optional<ProjectPlace> place;
    };
    std::set<EditorKind> available;
    std::vector<Run> runs;
    bool reportsChange = false;
    // What the next run hands over to (the address view's double-click).
    std::optional<ProjectPlace> handsOver;
};

// Stands in for the window that holds the screen.
class RecordingHost : public MainScreenHost {
  public:
    void documentModified() override { ++modified; }
    void writeToPanel() override { commands.push_back("write"); }
    void readFromPanel() override { commands.push_back("read"); }
    void verifyPanel() override { commands.push_back("verify"); }
    void closeProject() override { commands.push_back("close"); }

    int modified = 0;
    std::vector<std::string> commands;
};

// One panel of a project file a test writes.
struct PanelSpec {
    int port;
    PANEL_TYPE model;
    int localMessages = 0;
};

class MainScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The screen of a new project, shown.
    CKalvoView& newProject();
    // The screen of a project read from a file.
    CKalvoView& openProject(const std::string& path);
    // Writes a project file: one panel (single-panel system) or several.
    std::string writeProjectFile(const std::string& name, const std::vector<PanelSpec>& panels,
                                 bool multiPanel, const std::string& driver = "Orvane");
    // A Korvo project in tag-name mode whose map file is `mapFile`.
    std::string writeKorvoProject(const std::string& name, const std::string& mapFile);

    TVyProject& project();
    TVyPanel* currentPanel();
    const DriverEntry& driver(const std::string& stem) const;
    std::size_t positionOf(const std::string& stem) const;
    TVyProjectPlc defaultsOf(const std::string& stem) const;

    QAbstractButton* button(const char* objectName) const;
    // Visible on the screen as the user sees it (ancestors included).
    bool shown(const char* objectName) const;
    CPortStatic* port(int number) const;
    CPanelButton* hotSpot(const char* objectName) const;

    DriverCatalog catalog;
    ModelPlcServices services{[this]() -> const DriverCatalog& { return catalog; }, uiRef()};
    KorvoTagMapServices tagMaps{uiRef()};
    std::unique_ptr<ProjectDocument> document;
    RecordingFactory factory;
    RecordingHost host;
    std::unique_ptr<CKalvoView> view;
    QTemporaryDir folder;

  private:
    static UserInteraction& uiRef();
    CKalvoView& makeView();
};

// Runs `step` on the next pop-up menu that opens (a port's menu).
void onNextMenu(std::function<void(QMenu&)> step);

// Presses `name` of a dialog from a queued call, so a dialog it opens runs
// its own loop outside the step that pressed it.
void pressLater(QWidget& dialog, const char* name);

}  // namespace kalvo::editors
