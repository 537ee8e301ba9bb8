#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/frame_commands.h"

class QPrinter;
class QWidget;

namespace kalvo {
class DriverCatalog;
class DriverDiscovery;
class KorvoConversionPrompt;
class KorvoTagMapServices;
class ModelPlcServices;
class PluginMessageRouter;
class UserInteraction;
namespace editors {
class EditorFactory;
}
namespace help_window {
class HelpSystem;
}
}  // namespace kalvo

namespace kalvo::app {

struct AppServices;
class CMainFrame;
class DocumentWindows;
class GuiInteraction;
class PanelCommands;
class RecentFiles;
class TestRunWindows;

// The application object: starts driver discovery, shows the splash, makes
// the main window, reads the command line, and asks at once for the file of
// a new project. Holds what the whole program shares: the panel-link speed,
// the installed drivers, the interaction seam and the open projects.
class CKalvoApp : public QObject, public FrameCommands {
    Q_OBJECT
  public:
    struct Options {
        bool splash = true;
        // Tests script the answers; the program shows real dialogs.
        UserInteraction* ui = nullptr;
    };

    // `parameters`: the command line after the program's name.
    CKalvoApp(std::vector<std::string> parameters, Options options);
    ~CKalvoApp() override;

    // The start-up sequence. False when the main window cannot be made.
    bool initInstance();

    std::int32_t linkSpeed() const;
    // The file chosen in the last "Create Project" dialog.
    const std::string& newProjectPath() const { return newProjectPath_; }
    // Waits for driver discovery the first time.
    const DriverCatalog& drivers() const;

    CMainFrame* mainFrame() const { return mainFrame_.get(); }
    DocumentWindows& documents() const { return *documents_; }
    PanelCommands& panelCommands() const { return *panel_; }
    RecentFiles& recentFiles() const { return *recentFiles_; }
    TestRunWindows& testRuns() const { return *testRuns_; }
    UserInteraction& ui() const { return *ui_; }

    // FrameCommands.
    void fileNew() override;
    void fileOpen() override;
    void openRecent(const std::string& path) override;
    void newWindow(CChildFrame& active) override;
    void closeDocument(CChildFrame& active) override;
    bool saveAllModified() override;
    void about() override;
    void clearMemory() override;
    void information() override;
    void upgradeFirmware(CChildFrame* active) override;
    void testRun(CChildFrame& active) override;

  private:
    void startServices();
    void mainWindowStartup();
    QPrinter& printer();

    std::vector<std::string> parameters_;
    Options options_;
    std::unique_ptr<GuiInteraction> ownUi_;
    UserInteraction* ui_ = nullptr;
    std::unique_ptr<PluginMessageRouter> router_;
    std::unique_ptr<help_window::HelpSystem> help_;
    std::unique_ptr<DriverDiscovery> discovery_;
    std::unique_ptr<ModelPlcServices> plc_;
    std::unique_ptr<KorvoConversionPrompt> conversionPrompt_;
    QWidget* promptParent_ = nullptr;
    std::unique_ptr<KorvoTagMapServices> tagMaps_;
    std::unique_ptr<editors::EditorFactory> editors_;
    std::unique_ptr<RecentFiles> recentFiles_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<AppServices> services_;
    std::unique_ptr<PanelCommands> panel_;
    std::unique_ptr<TestRunWindows> testRuns_;
    // The documents outlive the main window, whose project windows use them.
    std::unique_ptr<DocumentWindows> documents_;
    std::unique_ptr<CMainFrame> mainFrame_;
    std::string newProjectPath_;
};

}  // namespace kalvo::app
