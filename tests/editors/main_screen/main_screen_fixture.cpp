/*
 * Builds the main screen over a real project document, while a recording factory and a recording
 * host take the place of the editors and the window. SetUp discovers the plug-ins; a test then
 * calls newProject or openProject, which create the document and a view that refers to it.
 * Projects to open are built in memory, written to a temporary folder and read back through the
 * document. Clicks on the view end up in the factory's runs or the host's commands, where tests
 * check them.
 */
#include "main_screen_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <utility>

#include "common/install_paths.h"
#include "editors/main_screen/panel_button.h"
#include "editors/main_screen/port_static.h"
#include "gui_application.h"
#include "host_test_support.h"
#include "model/file_access.h"
#include "model/message.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"
#include "model/project_file.h"
#include "plchost/driver_discovery.h"
#include "plchost/plc_manager.h"

namespace kalvo::editors {

// All six editors are available by default; a test that needs a disabled control assigns a smaller
// set before it creates the view.
RecordingFactory::RecordingFactory()
    : available{EditorKind::Messages,        EditorKind::SetPoints,
                EditorKind::Annunciator,     EditorKind::ButtonsLeds,
                EditorKind::SystemAddresses, EditorKind::AddressDatabase} {}

// The port and place are recorded before the context is touched, so a run shows what the screen
// passed in. The exchange empties handsOver, so one hand-over leads to one further run instead of
// an endless chain; reportsChange stays set and applies to later runs too.
bool RecordingFactory::run(EditorKind kind, EditorContext& context) {
    runs.push_back({kind, context.selectedPort, context.place});
    context.openNext = std::exchange(handsOver, std::nullopt);
    return reportsChange;
}

QString RecordingFactory::title(EditorKind kind) const {
    return QStringLiteral("Editor %1").arg(static_cast<int>(kind));
}

UserInteraction& MainScreenTest::uiRef() {
    return test::hostUi();
}

// The application object must exist before a widget is created. The user interface helper is
// shared between tests, so its messages are cleared here. A failed ASSERT in SetUp keeps the test
// body from running with an incomplete catalog.
void MainScreenTest::SetUp() {
    test::guiApplication();
    test::hostUi().clear();
    catalog = discoverDrivers(InstallPaths::pluginDir());
    ASSERT_EQ(catalog.entries().size(), 5u) << "the five plug-ins are staged";
}

void MainScreenTest::TearDown() {
    // The view was constructed with a reference to the document, so it has to go first.
    view.reset();
    document.reset();
}

// The document must already be set, since the view is constructed from it. Filling the screen is
// left to the callers, which run initialUpdate afterwards.
CKalvoView& MainScreenTest::makeView() {
    view = std::make_unique<CKalvoView>(*document, catalog, factory, host, test::hostUi());
    view->resize(1100, 720);
    view->show();
    // Access keys reach only the active window.
    view->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    return *view;
}

CKalvoView& MainScreenTest::newProject() {
    document = std::make_unique<ProjectDocument>(test::hostUi(), &services, &tagMaps);
    makeView().initialUpdate();
    return *view;
}

CKalvoView& MainScreenTest::openProject(const std::string& path) {
    document = std::make_unique<ProjectDocument>(test::hostUi(), &services, &tagMaps);
    EXPECT_TRUE(document->open(path)) << path;
    makeView().initialUpdate();
    // Messages raised while the file was opened are dropped, so a test sees only its own.
    // newProject keeps them, which lets a test check that starting up raised none.
    test::hostUi().clear();
    return *view;
}

const DriverEntry& MainScreenTest::driver(const std::string& stem) const {
    return catalog.entries().at(positionOf(stem));
}

// Matches the plug-in's file name without folder and extension, case-sensitively: a path ending in
// Korvo.so answers to "Korvo". An unknown name records a failure and yields 0, so driver() goes on
// with the first entry, or throws if the catalog is empty.
std::size_t MainScreenTest::positionOf(const std::string& stem) const {
    for (std::size_t i = 0; i < catalog.entries().size(); ++i) {
        if (std::filesystem::path(catalog.entries()[i].path).stem() == stem) return i;
    }
    ADD_FAILURE() << stem << " is not installed";
    return 0;
}

// Loads the plug-in just for this call and lets it fill in the attributes, which start out empty.
// Name, path and address length are set beforehand.
TVyProjectPlc MainScreenTest::defaultsOf(const std::string& stem) const {
    const DriverEntry& entry = driver(stem);
    TVyPlcManager2 plc(entry.path, test::hostUi());
    TVyProjectPlc result{entry.name, entry.path, plc.details().encodedAddressLength, {}};
    EXPECT_TRUE(plc.defaultAttributes(result));
    return result;
}

std::string MainScreenTest::writeProjectFile(const std::string& name,
                                             const std::vector<PanelSpec>& panels,
                                             bool multiPanel, const std::string& driverStem) {
    TVyProject project(&services);
    project.plc() = defaultsOf(driverStem);
    project.setSystemKind(multiPanel ? TVyProject::kMultiPanel : TVyProject::kSinglePanel);
    // Clearing the table first leaves a model only on the ports that the specs name.
    project.portTable().clearAll();
    for (const PanelSpec& spec : panels) {
        TVyPanel& panel = project.addPanel(spec.model);
        panel.setPort(spec.port);
        project.portTable().setModel(spec.port, spec.model);
        for (int i = 0; i < spec.localMessages; ++i) {
            TVyMessage& message = panel.addMessage();
            // Numbers count down from 256 while the texts count up: three messages get 256, 255
            // and 254 with the texts "Local message 1" to "Local message 3".
            message.setNumber(256 - i);
            message.setText("Local message " + std::to_string(i + 1));
        }
    }
    project.portTable().setSelectedPort(panels.empty() ? 1 : panels.front().port);
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns one.
    EXPECT_TRUE(replaceFileContents(path, writeProject(project)));
    return path;
}

// Only the path of the map file goes into the project; the map itself is not copied to the
// temporary folder, so the caller passes a path that can be read from anywhere.
std::string MainScreenTest::writeKorvoProject(const std::string& name, const std::string& mapFile) {
    TVyProject project(&services);
    project.plc() = defaultsOf("Korvo");
    project.setTagNameMode(true);
    project.setTagMapPath(mapFile);
    TVyPanel& panel = project.addPanel(panel_model::VyDuoP);
    TVyMessage& message = panel.addMessage();
    message.setNumber(256);
    message.setText("Pump running");
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    EXPECT_TRUE(replaceFileContents(path, writeProject(project)));
    return path;
}

TVyProject& MainScreenTest::project() {
    return *document->project();
}

TVyPanel* MainScreenTest::currentPanel() {
    return project().currentPanel();
}

QAbstractButton* MainScreenTest::button(const char* objectName) const {
    auto* found = view->findChild<QAbstractButton*>(objectName);
    EXPECT_NE(found, nullptr) << objectName;
    return found;
}

bool MainScreenTest::shown(const char* objectName) const {
    auto* found = view->findChild<QWidget*>(objectName);
    EXPECT_NE(found, nullptr) << objectName;
    // isVisibleTo asks whether the widget would show if the view did, so the answer does not
    // depend on the state of the window itself.
    return found && found->isVisibleTo(view.get());
}

CPortStatic* MainScreenTest::port(int number) const {
    return view->findChild<CPortStatic*>(QStringLiteral("port%1").arg(number));
}

CPanelButton* MainScreenTest::hotSpot(const char* objectName) const {
    return view->findChild<CPanelButton*>(objectName);
}

void onNextMenu(std::function<void(QMenu&)> step) {
    // Polls until the menu is up: QMenu::exec opens it from inside the call
    // that the test is making.
    auto* timer = new QTimer;
    // An interval of zero fires on each turn of the event loop, including the menu's own loop. The
    // function returns at once, so it must be called before the action that opens the menu.
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return;
        // Stopped before the step runs, because a step that spins the event loop would otherwise
        // be entered again. The timer is deleted later since this code runs inside its own signal.
        timer->stop();
        timer->deleteLater();
        step(*menu);
    });
    timer->start();
}

void pressLater(QWidget& dialog, const char* name) {
    auto* found = dialog.findChild<QAbstractButton*>(name);
    ASSERT_NE(found, nullptr) << name;
    QMetaObject::invokeMethod(found, &QAbstractButton::click, Qt::QueuedConnection);
}

}  // namespace kalvo::editors
