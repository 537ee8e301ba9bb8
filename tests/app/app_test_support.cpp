/*
 * Gives the application tests their surroundings: private work and settings folders, a program run
 * in the test process and answered by a script, and project files to open. The base fixture
 * prepares the folders and environment before the derived one starts the program, and teardown
 * runs in the opposite order. The save helpers check with ASSERT, which ends the helper on a
 * failure but not the test that called it.
 */
#include "app_test_support.h"

#include <QDir>
#include <QTest>

#include <fstream>
#include <sstream>

#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/frame_actions.h"
#include "app/frame/main_frame.h"
#include "common/install_paths.h"
#include "gui_application.h"
#include "model/project.h"
#include "model/project_document.h"
#include "panelsim/sim_registration.h"
#include "sequence_projects.h"
#include "staged_help.h"

namespace kalvo::test {

void AppTest::SetUp() {
    guiApplication();
    // A program of an earlier test took its help window away with it.
    if (!helpViewer()) setHelpViewer(&stagedHelp());
    ASSERT_TRUE(work_.isValid());
    ASSERT_TRUE(config_.isValid());
    // The environment belongs to the whole process and TearDown does not restore it; the next
    // test's SetUp points it at a folder of its own.
    qputenv("KALVO_CONFIG_DIR", config_.path().toLocal8Bit());
    InstallPaths::setOverride(KALVO_TEST_STAGE_DIR);
    // As the program does at start: the simulated panel is on the port list.
    sim_port::registerSim();
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(work_.path());
}

void AppTest::TearDown() {
    // Leaves the work folder before its QTemporaryDir deletes it, since Windows refuses to remove
    // a folder that is a process's current one.
    QDir::setCurrent(previousFolder_);
}

void StartedAppTest::SetUp() {
    AppTest::SetUp();
    app_ = std::make_unique<RunningApp>(ui_);
    ui_.clear();
}

void StartedAppTest::TearDown() {
    // The program ends first, while its folders and the script it answers from still exist.
    app_.reset();
    AppTest::TearDown();
}

app::CMainFrame& StartedAppTest::frame() { return *(*app_)->mainFrame(); }

app::CChildFrame& StartedAppTest::open(const std::string& path) {
    // Queued before the trigger, because the whole open, file dialog included, runs before trigger
    // returns.
    ui_.queueFile(path);
    frame().actions().fileOpen->trigger();
    EXPECT_FALSE(frame().projectWindows().empty()) << shownTexts(ui_);
    ui_.clear();
    return *frame().projectWindows().back();
}

std::string AppTest::workPath(const std::string& name) const {
    return QDir(work_.path()).filePath(QString::fromStdString(name)).toStdString();
}

std::string AppTest::configPath(const std::string& name) const {
    return QDir(config_.path()).filePath(QString::fromStdString(name)).toStdString();
}

RunningApp::RunningApp(ScriptedInteraction& ui, std::vector<std::string> parameters) {
    app::CKalvoApp::Options options;
    options.splash = false;
    options.ui = &ui;
    app_ = std::make_unique<app::CKalvoApp>(std::move(parameters), options);
    app_->initInstance();
}

RunningApp::~RunningApp() {
    // What the program leaves behind goes before the next test's program.
    app_.reset();
    // deleteLater only posts an event, which would otherwise wait for a later event loop. The null
    // receiver means every object, so deletions the old program put off happen here and not in the
    // middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    return QTest::qWaitFor(done, milliseconds);
}

void saveTypicalProject(const std::string& path, PANEL_TYPE model, const std::string& plugin) {
    TestProjects projects(stageDir());
    ProjectDocument document(projects.ui(), &projects.services());
    document.setProject(projects.typicalProject(model, testPlc(plugin)));
    ASSERT_TRUE(document.save(path));
}

void saveMultiPanelProject(const std::string& path) {
    TestProjects projects(stageDir());
    auto project = projects.typicalProject(panel_model::VyQuad, testPlc("Orvane"));
    // The second project only lends its front panel, which is copied in while port 3 is selected;
    // the selection goes back to port 1 before the save.
    const auto second = projects.typicalProject(panel_model::VyDuo, testPlc("Orvane"));
    project->setSystemKind(TVyProject::kMultiPanel);
    project->portTable().setModel(1, panel_model::VyQuad);
    project->portTable().setSelectedPort(3);
    project->putPanelCopy(*second->panels().front());
    project->portTable().setModel(3, panel_model::VyDuo);
    project->portTable().setSelectedPort(1);
    ProjectDocument document(projects.ui(), &projects.services());
    document.setProject(std::move(project));
    ASSERT_TRUE(document.save(path));
}

std::string plantMapPath() { return std::string(KALVO_TEST_SOURCE_DIR) + "/tests/model/fixtures/good/plant.map"; }

void saveTagNameProject(const std::string& path, const std::string& mapPath) {
    std::ifstream in(std::string(KALVO_TEST_SOURCE_DIR) +
                         "/tests/model/fixtures/good/tag_name_mode.kvx",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    const std::string stored = "C:\\Kalvo\\Project\\plant.map";
    const auto at = text.find(stored);
    // The fixture holds this path literally. Without it the helper stops here, before writing a
    // project that names the wrong map.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, stored.size(), mapPath);
    std::ofstream(path, std::ios::binary) << text;
}

void changeProject(app::CChildFrame& child) {
    app::CKalvoDoc& document = child.document();
    document.model().change("Beeper", [&document] {
        TVyPanel& panel = *document.project()->panels().front();
        // Switched and not set to a fixed value, so that the step is a change whatever the beeper
        // was before.
        panel.setBeeperEnabled(!panel.beeperEnabled());
        return true;
    });
}

std::string shownTexts(const ScriptedInteraction& ui) {
    std::string all;
    // The brackets show where each text ends, as some texts contain line feeds of their own.
    for (const std::string& text : ui.texts()) all += "[" + text + "]\n";
    return all;
}

}  // namespace kalvo::test
