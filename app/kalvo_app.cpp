/*
 * Starts the desktop program, owns the objects its windows share, and carries out the frame's
 * commands. Start-up builds the services first, then the main window, then the document windows
 * that need both, and ends by asking for a new project's file. After that, commands are mostly
 * handed on to the document windows, the panel commands or the test runs. The accessors
 * dereference what start-up creates, so they may be used only once it has run.
 */
#include "app/kalvo_app.h"

#include <QFileInfo>
#include <QPrinter>

#include "app/app_services.h"
#include "app/app_texts.h"
#include "app/document/child_frame.h"
#include "app/document/document_windows.h"
#include "app/document/main_screen_view.h"
#include "app/frame/about_dialog.h"
#include "app/frame/main_frame.h"
#include "app/frame/splash_window.h"
#include "app/help/help_system.h"
#include "app/interaction/gui_interaction.h"
#include "app/startup/command_line.h"
#include "app/startup/recent_files.h"
#include "app/startup/window_placement.h"
#include "app/startup/working_folder.h"
#include "app/testrun/test_run_windows.h"
#include "app/transfer/panel_commands.h"
#include "common/install_paths.h"
#include "common/settings_store.h"
#include "common/user_interaction.h"
#include "editors/factory/standard_editor_factory.h"
#include "panelsim/sim_registration.h"
#include "plchost/driver_discovery.h"
#include "plchost/model_plc_services.h"
#include "plchost/plugin_message_router.h"
#include "tagmap/korvo_tag_map_services.h"

namespace kalvo::app {

CKalvoApp::CKalvoApp(std::vector<std::string> parameters, Options options)
    : parameters_(std::move(parameters)), options_(std::move(options)) {}

CKalvoApp::~CKalvoApp() {
    // Project windows first: their screens use the documents and services.
    mainFrame_.reset();
    // The services and the interaction object still exist at this point; the other members go
    // afterwards, in reverse order of declaration.
    documents_.reset();
}

std::int32_t CKalvoApp::linkSpeed() const {
    return services_->linkSpeed;
}

const DriverCatalog& CKalvoApp::drivers() const {
    return discovery_->catalog();
}

// Made on first request and then kept, so later print jobs find the same printer object with its
// settings.
QPrinter& CKalvoApp::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

// The order matters: the router, the PLC services and the tag maps take `*ui_`, the tag maps also
// take the prompt, and the services bundle takes nearly all of them.
void CKalvoApp::startServices() {
    if (options_.ui) {
        // An interaction object from the options is only borrowed. `ownUi_` then stays empty,
        // which initInstance() checks later.
        ui_ = options_.ui;
    } else {
        ownUi_ = std::make_unique<GuiInteraction>();
        ui_ = ownUi_.get();
    }
    router_ = std::make_unique<PluginMessageRouter>(*ui_);
    // Help buttons, Help Topics and F1 open the program's own pages.
    help_ = std::make_unique<help_window::HelpSystem>();
    // The plug-ins are looked for while the rest starts; the first window
    // that needs the list waits for it.
    discovery_ = std::make_unique<DriverDiscovery>(InstallPaths::pluginDir());
    // The catalog is passed as a callable because fetching it here would wait for driver discovery
    // and hold up the start.
    plc_ = std::make_unique<ModelPlcServices>(
        [this]() -> const DriverCatalog& { return drivers(); }, *ui_);
    // The main window does not exist yet, so the prompt gets the address of `promptParent_`, which
    // is still null. initInstance() fills it in, and the member must stay in place as long as the
    // prompt does.
    conversionPrompt_ = mainScreenConversionPrompt(*ui_, &promptParent_);
    tagMaps_ = std::make_unique<KorvoTagMapServices>(*ui_, conversionPrompt_.get());
    editors_ = std::make_unique<editors::StandardEditorFactory>();
    recentFiles_ = std::make_unique<RecentFiles>();
    // The 9600 here is only a starting value; initInstance() replaces it with the speed from the
    // command line.
    services_ = std::make_unique<AppServices>(AppServices{
        *ui_,
        [this]() -> const DriverCatalog& { return drivers(); },
        *plc_,
        *tagMaps_,
        *editors_,
        *recentFiles_,
        9600,
        [this]() -> QPrinter& { return printer(); },
    });
    panel_ = std::make_unique<PanelCommands>(*services_);
    testRuns_ = std::make_unique<TestRunWindows>(*ui_);
    sim_port::registerSim();
}

bool CKalvoApp::initInstance() {
    startServices();

    SplashWindow* splash = nullptr;
    if (options_.splash) {
        splash = new SplashWindow;
        // With a splash, the main window is shown by this signal; without one, initInstance()
        // calls mainWindowStartup() itself. Connecting before start() makes sure the signal is not
        // missed.
        connect(splash, &SplashWindow::finished, this, &CKalvoApp::mainWindowStartup);
        splash->start();
    }

    panel_->setScreens(mainScreenPanelScreens(*ui_));
    mainFrame_ = std::make_unique<CMainFrame>(*this, *services_);
    // Only the program's own interaction object has a fallback parent to set; one from the options
    // is left alone.
    if (ownUi_) ownUi_->setFallbackParent(mainFrame_.get());
    promptParent_ = mainFrame_.get();
    panel_->setParentWindow(mainFrame_.get());
    panel_->setPortStored([frame = mainFrame_.get()] { frame->showChosenPort(); });
    documents_ = std::make_unique<DocumentWindows>(*services_, *panel_, mainScreenViews(*services_),
                                                   *mainFrame_);

    CCommandLineInfoEx commandLine;
    commandLine.parse(parameters_);
    // Set before the first project is asked for, so it is in place by the time a document exists.
    services_->linkSpeed = commandLine.speed();

    // Before the first file dialog, so it starts in the remembered folder
    // (the Project folder on the first run).
    WorkingFolder::enter();
    if (!splash) mainWindowStartup();
    fileNew();
    return true;
}

// A stored placement wins; without one the frame is sized from the largest project screen. The
// welcome comes last, once the frame has been shown or restored.
void CKalvoApp::mainWindowStartup() {
    const WindowPlacement placement = WindowPlacement::load(UserSettings());
    if (placement.stored()) {
        mainFrame_->restorePlacement(placement);
    } else {
        mainFrame_->showFirstTime(largestProjectScreen(*services_));
    }
    mainFrame_->showWelcome();
}

void CKalvoApp::fileNew() {
    // Save mode, because the file of a new project need not exist yet. Cancelling makes no
    // document and keeps the earlier `newProjectPath_`.
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = app_texts::kCreateProjectTitle;
    choice.filter = app_texts::kDocumentFilter;
    choice.defaultExtension = app_texts::kDocumentExtension;
    const auto path = ui_->chooseFile(choice);
    if (!path) return;
    newProjectPath_ = *path;
    WorkingFolder::enterFolderOf(*path);
    documents_->newDocument(newProjectPath_);
}

void CKalvoApp::fileOpen() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Open;
    choice.title = app_texts::kOpenTitle;
    choice.filter = app_texts::kDocumentFilter;
    const auto path = ui_->chooseFile(choice);
    if (!path) return;
    WorkingFolder::enterFolderOf(*path);
    documents_->openDocument(*path);
}

void CKalvoApp::openRecent(const std::string& path) {
    if (documents_->openDocument(path)) return;
    // A file that is gone leaves the list; one that would not open stays.
    if (!QFileInfo::exists(QString::fromStdString(path))) recentFiles_->remove(path);
}

void CKalvoApp::newWindow(CChildFrame& active) {
    documents_->newWindow(active.document());
}

void CKalvoApp::closeDocument(CChildFrame& active) {
    documents_->closeDocument(active.document());
}

bool CKalvoApp::saveAllModified() {
    return documents_->saveAllModified();
}

void CKalvoApp::about() {
    CAboutDlg dialog(mainFrame_.get());
    dialog.exec();
}

void CKalvoApp::clearMemory() {
    panel_->clearMemory();
}

void CKalvoApp::information() {
    panel_->information();
}

void CKalvoApp::upgradeFirmware(CChildFrame* active) {
    // This command also works without a project window; the panel commands then get a null
    // document.
    panel_->upgradeFirmware(active ? &active->document() : nullptr);
}

void CKalvoApp::testRun(CChildFrame& active) {
    testRuns_->open(active.document(), mainFrame_.get());
}

}  // namespace kalvo::app
