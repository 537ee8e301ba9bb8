// Start-up: the command line, the first run's folders, the main window's
// placement, the Port setting and the recent-file list.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "app/frame/main_frame.h"
#include "app/frame/splash_window.h"
#include "app/startup/command_line.h"
#include "app/startup/port_setting.h"
#include "app/startup/recent_files.h"
#include "app/startup/window_placement.h"
#include "app_test_support.h"
#include "common/install_paths.h"
#include "common/settings_store.h"

namespace kalvo::test {
namespace {

using app::CCommandLineInfoEx;
using app::PortSetting;
using app::RecentFiles;
using app::WindowPlacement;

// The parameters as they follow the program's name, and the link speed that must come out of them.
struct SpeedCase {
    std::vector<std::string> parameters;
    std::int32_t speed;
};

// The table fixes the form of the option: at most one slash or dash, a B in either case, then one
// of the known speeds and nothing after it. So "b19200x", "b 19200" and "--B19200" fall back to
// 9600, as does "/b57600", whose speed is not accepted. With "b2400" and "b38400" together the
// later one counts.
TEST(CommandLineTest, SpeedOptionsLastMatchWinsAndEverythingElseIsIgnored) {
    const SpeedCase cases[] = {
        {{}, 9600},
        {{"/B19200"}, 19200},
        {{"-B19200"}, 19200},
        {{"B19200"}, 19200},
        {{"b19200"}, 19200},
        {{"b4800"}, 4800},
        {{"B9600"}, 9600},
        {{"b2400", "b38400"}, 38400},
        {{"B38400", "b2400"}, 2400},
        {{"b19200x"}, 9600},
        {{"b 19200"}, 9600},
        {{"--B19200"}, 9600},
        {{"/b57600"}, 9600},
        {{"baud=19200"}, 9600},
        {{"B19200", "plant.kvx", "-x"}, 19200},
        {{"plant.kvx"}, 9600},
    };
    for (const SpeedCase& entry : cases) {
        // A new object for each case, so a speed found in one row cannot carry over into the next.
        CCommandLineInfoEx commandLine;
        commandLine.parse(entry.parameters);
        std::string shown;
        for (const auto& p : entry.parameters) shown += p + " ";
        EXPECT_EQ(commandLine.speed(), entry.speed) << shown;
    }
}

class StartupTest : public AppTest {};

TEST_F(StartupTest, AFileNameOnTheCommandLineIsNotOpenedAndStartUpAsksForANewProject) {
    // Only the name is made here, no file. The empty folder checked below therefore also shows
    // that start-up did not create one under this name.
    const std::string existing = workPath("plant.kvx");
    ScriptedInteraction ui;
    ui.queueFile(std::nullopt);  // "Create Project" cancelled
    RunningApp app(ui, {"B19200", existing});

    // The speed is taken from the same command line whose file name is ignored, which shows that
    // the parameters did reach the application.
    EXPECT_EQ(app->linkSpeed(), 19200);
    // Exactly one question: the name on the command line causes neither a second one nor an
    // attempt to open it.
    ASSERT_EQ(ui.fileChoices().size(), 1u);
    const FileChoice choice = ui.fileChoices().front();
    EXPECT_EQ(choice.title, "Create Project");
    EXPECT_EQ(choice.mode, FileChoice::Mode::Save);
    EXPECT_EQ(choice.defaultExtension, "kvx");
    EXPECT_TRUE(app->mainFrame()->projectWindows().empty());
    // Cancelled: no document, no file, the welcome window in its place.
    EXPECT_TRUE(QDir(work_.path()).entryList(QDir::Files).isEmpty());
    EXPECT_NE(app->mainFrame()->welcomeWindow(), nullptr);
    EXPECT_TRUE(ui.texts().empty()) << shownTexts(ui);
}

TEST_F(StartupTest, FirstRunCreatesTheProjectAndFirmwareFoldersAndStartsInProject) {
    QTemporaryDir install;
    // Has to be set before the application is built, because the folders are created during
    // start-up.
    InstallPaths::setOverride(install.path().toStdString());
    ScriptedInteraction ui;
    RunningApp app(ui);

    const QDir folder(install.path());
    EXPECT_TRUE(QFileInfo(folder.filePath("Project")).isDir());
    EXPECT_TRUE(QFileInfo(folder.filePath("Firmware")).isDir());
    // The canonical path is needed on the expected side, since the temporary folder may be reached
    // through a symbolic link while the current path is reported resolved.
    EXPECT_EQ(QDir::currentPath(), QFileInfo(folder.filePath("Project")).canonicalFilePath());
}

TEST_F(StartupTest, FirstRunWithAnUnwritableProjectFolderUsesTheUsersOwn) {
    // A file where the Project folder should be stands for a system-wide
    // install the user cannot write to.
    QTemporaryDir install, home;
    InstallPaths::setOverride(install.path().toStdString());
    // An ordinary file with the folder's name makes creating the folder fail whatever the user's
    // rights are, so the test also works for an administrator.
    QFile blocker(QDir(install.path()).filePath("Project"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The environment belongs to the whole process, so the old value is kept and put back for the
    // tests that run later.
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    {
        // The inner block ends the application while HOME still points to the temporary folder, so
        // nothing it does on closing lands in the real home.
        ScriptedInteraction ui;
        RunningApp app(ui);
        // Only the two ends of the path are checked; the folders between the home and
        // Kalvo/Project are left open.
        EXPECT_TRUE(QDir::currentPath().startsWith(QFileInfo(home.path()).canonicalFilePath()))
            << QDir::currentPath().toStdString();
        EXPECT_TRUE(QDir::currentPath().endsWith("Kalvo/Project"));
    }
    qputenv("HOME", previousHome);
}

TEST_F(StartupTest, TheRememberedFolderIsWhereStartUpGoesAndClosingStoresTheCurrentOne) {
    QTemporaryDir remembered, later;
    // Written through one settings object and read by another inside the application, so the value
    // has to reach the store when this temporary object goes.
    UserSettings().setText("Settings", "Path", remembered.path().toStdString());
    ScriptedInteraction ui;
    RunningApp app(ui);
    EXPECT_EQ(QDir::currentPath(), QFileInfo(remembered.path()).canonicalFilePath());

    // Moves the process to another folder behind the application's back, so the path stored on
    // closing must be the folder current at that moment and not the one remembered at start-up.
    QDir::setCurrent(later.path());
    app->mainFrame()->close();
    // The stored path may use the platform's own separators, while Qt reports the current path
    // with forward slashes, so the stored one is converted first.
    EXPECT_EQ(QDir::fromNativeSeparators(QString::fromStdString(UserSettings().text("Settings", "Path"))),
              QDir::currentPath());
}

TEST_F(StartupTest, TheSplashGoesOnTheFirstKeyWhichStillReachesItsTarget) {
    QLineEdit field;
    field.show();
    // Created with new and never deleted here, because the splash deletes itself once it has
    // finished.
    auto* splash = new app::SplashWindow;
    int finished = 0;
    QObject::connect(splash, &app::SplashWindow::finished, [&finished] { ++finished; });
    // A QPointer turns null when its object is destroyed, so the deletion can be observed without
    // touching a dangling pointer.
    QPointer<app::SplashWindow> alive = splash;
    splash->start();
    EXPECT_TRUE(splash->isVisible());
    // Two keys on purpose. The first ends the splash and must still be typed into the field; the
    // second must not make the splash report its end again, hence one signal but the text "ab".
    QTest::keyClicks(&field, "ab");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(field.text(), "ab");
    // The object may go only when the event loop runs again, so its end is waited for and not
    // checked at once.
    ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
}

TEST_F(StartupTest, TheSplashGoesByItselfWithoutAnyInput) {
    auto* splash = new app::SplashWindow;
    bool finished = false;
    QObject::connect(splash, &app::SplashWindow::finished, [&finished] { finished = true; });
    splash->start();
    // One round of events must not be enough to end the splash; otherwise it would vanish as soon
    // as it was shown.
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
    ASSERT_TRUE(waitUntil([&] { return finished; }, 10000));
}

TEST_F(StartupTest, WithoutADesktopSessionTheProgramSaysSoInOneLine) {
    // The installed program runs as a process of its own, so its environment can be stripped
    // without disturbing the Qt application this test runs in.
    QProcess kalvo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well as the two display variables: set to a platform such as
    // offscreen, it would let the program start without any desktop.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    kalvo.setProcessEnvironment(environment);
    kalvo.start(QString(KALVO_TEST_STAGE_DIR) + "/kalvo", {});
    // False when the program could not be started or did not end within 30 seconds. The exit code
    // below means something only after a normal finish.
    ASSERT_TRUE(kalvo.waitForFinished(30000));
    EXPECT_EQ(kalvo.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(kalvo.readAllStandardError());
    // A single line feed means one complete line, so further output from Qt about its platform
    // plugins would fail here.
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.startsWith("kalvo: no desktop session")) << said.toStdString();
}

TEST(WindowPlacementTest, ResizeAndMoveFollowTheRules) {
    WindowPlacement placement;
    const QRect desktop(0, 0, 1920, 1080);
    // After the rectangle come two flags, first maximised and then minimised; this call is the
    // plain case with neither.
    placement.resized(QRect(10, 20, 800, 600), false, false);
    EXPECT_EQ(placement.rect(), QRect(10, 20, 800, 600));

    // Minimised: nothing taken.
    placement.resized(QRect(0, 0, 160, 30), false, true);
    EXPECT_EQ(placement.rect(), QRect(10, 20, 800, 600));
    EXPECT_FALSE(placement.maximized());

    // Maximised: the flag and the rectangle.
    placement.resized(desktop, true, false);
    EXPECT_TRUE(placement.maximized());
    EXPECT_EQ(placement.rect(), desktop);
    // Back to normal size: the new rectangle replaces the desktop-sized one and the flag is
    // cleared with it.
    placement.resized(QRect(10, 20, 800, 600), false, false);
    EXPECT_FALSE(placement.maximized());

    // A move counts only while the window is wholly on the desktop.
    placement.moved(QRect(100, 100, 800, 600), desktop);
    EXPECT_EQ(placement.rect(), QRect(100, 100, 800, 600));
    // This one sticks out on the left. The next would end at 1500 + 800 = 2300 and 700 + 600 =
    // 1300, beyond 1920 and 1080. Neither may replace the last position that was whole.
    placement.moved(QRect(-300, 100, 800, 600), desktop);
    placement.moved(QRect(1500, 700, 800, 600), desktop);
    EXPECT_EQ(placement.rect(), QRect(100, 100, 800, 600));
}

TEST_F(StartupTest, PlacementDefaultsAndRoundTrip) {
    // With nothing in the store, load() still gives a usable rectangle, and stored() is what tells
    // these defaults from a saved placement.
    const WindowPlacement defaults = WindowPlacement::load(UserSettings());
    EXPECT_FALSE(defaults.stored()) << "nothing stored: a first start";
    EXPECT_FALSE(defaults.maximized());
    EXPECT_EQ(defaults.rect(), QRect(125, 47, 600, 414));

    WindowPlacement placement;
    placement.resized(QRect(30, 40, 700, 500), false, false);
    UserSettings settings;
    placement.save(settings);
    // Right is left plus width, 30 + 700 = 730, and Bottom is 40 + 500 = 540. QRect::right() would
    // give 729, so using it on one side only would change the window's size by one on each save
    // and load.
    EXPECT_EQ(settings.integer("Window", "Right", 0), 730);
    EXPECT_EQ(settings.integer("Window", "Bottom", 0), 540);
    // A new settings object reads the values back, so they must have reached the store and not
    // just the object that wrote them.
    EXPECT_EQ(WindowPlacement::load(UserSettings()).rect(), QRect(30, 40, 700, 500));
    EXPECT_TRUE(WindowPlacement::load(UserSettings()).stored());
}

// Centring counts the title bar as part of the height. For 1000 x 800 on 1280 x 1024 the left edge
// is (1280 - 1000) / 2 = 140; the top is (1024 - 830) / 2 = 97, plus 30 for the title bar, so 127.
// A height of 994 just fits, since 994 + 30 = 1024, while 995 is one too many and maximises.
TEST(WindowPlacementTest, AFirstStartCentresTheWantedSizeOrMaximisesWhereItDoesNotFit) {
    struct Case {
        const char* name;
        QSize wanted;
        QRect available;
        bool maximized;
        QRect rect;
    };
    constexpr int kTitleBar = 30;
    const Case cases[] = {
        {"fits, centred with its title bar", {1000, 800}, {0, 0, 1280, 1024}, false,
         {140, 127, 1000, 800}},
        {"fits exactly", {1280, 994}, {0, 0, 1280, 1024}, false, {0, 30, 1280, 994}},
        {"on a second screen beside a task bar", {1000, 800}, {1280, 24, 1920, 1056}, false,
         {1740, 167, 1000, 800}},
        {"too wide", {1281, 800}, {0, 0, 1280, 1024}, true, {0, 0, 1280, 1024}},
        {"too tall with its title bar", {1000, 995}, {0, 0, 1280, 1024}, true,
         {0, 0, 1280, 1024}},
    };
    for (const Case& c : cases) {
        const WindowPlacement placement =
            WindowPlacement::firstStart(c.wanted, kTitleBar, c.available);
        EXPECT_EQ(placement.maximized(), c.maximized) << c.name;
        // For a maximised start only the flag is promised, so the rectangle in those rows is not
        // compared.
        if (!c.maximized) {
            EXPECT_EQ(placement.rect(), c.rect) << c.name;
        }
        EXPECT_FALSE(placement.stored()) << c.name;
    }
}

TEST(WindowPlacementTest, AWindowOffEveryScreenComesBackWholeToTheFirst) {
    // Two screens side by side, the second starting at x = 1920 and less high than the first.
    const std::vector<QRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* name;
        QRect stored;
        QRect shown;
    };
    // A window is left alone while enough of it can be seen, even half off a screen. At (1860,
    // 1060) just 60 x 20 of it shows, so it is centred on the first screen: (1920 - 800) / 2 = 560
    // and (1080 - 600) / 2 = 240. One larger than that screen is also cut down to its size.
    const Case cases[] = {
        {"on the first screen", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"half off the first screen", {1500, 500, 800, 600}, {1500, 500, 800, 600}},
        {"on the second screen", {2000, 100, 800, 600}, {2000, 100, 800, 600}},
        {"a strip too narrow to grab", {1860, 1060, 800, 600}, {560, 240, 800, 600}},
        {"where a third screen was", {4000, 100, 800, 600}, {560, 240, 800, 600}},
        {"above every screen", {100, -700, 800, 600}, {560, 240, 800, 600}},
        {"larger than the screen it comes back to", {-5000, 0, 2400, 1400},
         {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        WindowPlacement placement;
        placement.resized(c.stored, false, false);
        placement.bringOnScreen(screens);
        EXPECT_EQ(placement.rect(), c.shown) << c.name;
    }
}

TEST_F(StartupTest, ASavedPlacementOffEveryScreenOpensOnTheScreen) {
    UserSettings settings;
    settings.setInteger("Window", "Maximized", 0);
    // The four edges describe a window of 400 x 300 far from any screen. Its size is kept and only
    // its position changes.
    settings.setInteger("Window", "Left", 9000);
    settings.setInteger("Window", "Top", 9000);
    settings.setInteger("Window", "Right", 9400);
    settings.setInteger("Window", "Bottom", 9300);
    ScriptedInteraction ui;
    RunningApp app(ui);
    app::CMainFrame& frame = *app->mainFrame();
    EXPECT_FALSE(frame.isMaximized());
    EXPECT_EQ(frame.size(), QSize(400, 300));
    EXPECT_TRUE(frame.screen()->availableGeometry().contains(frame.geometry()));
}

TEST_F(StartupTest, TheMainWindowStartsWhereItWasOrMaximisedWithoutTheRectangle) {
    // The Maximized value is not set, so the first run takes the window as normal. The edges give
    // 900 - 100 = 800 by 650 - 50 = 600.
    UserSettings settings;
    settings.setInteger("Window", "Left", 100);
    settings.setInteger("Window", "Top", 50);
    settings.setInteger("Window", "Right", 900);
    settings.setInteger("Window", "Bottom", 650);
    {
        ScriptedInteraction ui;
        RunningApp app(ui);
        EXPECT_FALSE(app->mainFrame()->isMaximized());
        EXPECT_EQ(app->mainFrame()->geometry(), QRect(100, 50, 800, 600));
        app->mainFrame()->showMaximized();
        // Maximising is carried out by the window system and may come later than the call. Closing
        // before that could store the window as still normal.
        ASSERT_TRUE(waitUntil([&] { return app->mainFrame()->isMaximized(); }));
        app->mainFrame()->close();
    }
    // The first run ended with its block, so this value was written by closing the window and is
    // what the second run starts from.
    EXPECT_EQ(UserSettings().integer("Window", "Maximized", 0), 1);
    {
        ScriptedInteraction ui;
        RunningApp app(ui);
        EXPECT_TRUE(waitUntil([&] { return app->mainFrame()->isMaximized(); }));
        EXPECT_NE(app->mainFrame()->geometry(), QRect(100, 50, 800, 600));
    }
}

TEST_F(StartupTest, AWindowDraggedPartlyOffTheDesktopIsRememberedWhereItWasWhole) {
    // Not a first start, which would open maximised on this small screen.
    WindowPlacement stored;
    stored.resized(QRect(125, 47, 600, 414), false, false);
    UserSettings settings;
    stored.save(settings);
    ScriptedInteraction ui;
    RunningApp app(ui);
    app::CMainFrame& frame = *app->mainFrame();
    ASSERT_FALSE(frame.isMaximized());
    // A quarter of the desktop, so the window fits whole at any scale factor.
    const QRect desktop = frame.screen()->virtualGeometry();
    // A window half as large as the desktop, placed a quarter in, keeps a quarter free on each
    // side. On 1920 x 1080 that is 960 x 540 at (480, 270).
    const QPoint inside = desktop.topLeft() + QPoint(desktop.width() / 4, desktop.height() / 4);
    frame.resize(desktop.width() / 2, desktop.height() / 2);
    frame.move(inside);
    // The placement follows the window through its move events, so the position is taken as the
    // expected one only after the placement has caught up.
    ASSERT_TRUE(waitUntil([&] { return frame.placement().rect().topLeft() == frame.geometry().topLeft(); }));
    const QRect whole = frame.geometry();
    EXPECT_EQ(frame.pos(), inside);

    // Puts a quarter of the desktop's width, which is half of the window, beyond the left edge.
    // This is a move that must not be remembered.
    frame.move(desktop.left() - desktop.width() / 4, inside.y());
    ASSERT_TRUE(waitUntil([&] { return frame.geometry().left() < 0; }));
    // Gives move events still on their way time to arrive, so a placement that wrongly took the
    // new position would do so before the window closes.
    QTest::qWait(50);
    frame.close();
    EXPECT_EQ(settings.integer("Window", "Left", 0), whole.left());
    EXPECT_EQ(settings.integer("Window", "Top", 0), whole.top());
    // The stored right edge is left plus width, so it is compared with that sum and not with
    // QRect::right(), which is one less.
    EXPECT_EQ(settings.integer("Window", "Right", 0), whole.left() + whole.width());
}

// "Port": per user first, per machine second; written to the machine's
// store when it takes it, else to the user's.
class PortSettingTest : public AppTest {
  protected:
    QString machineFile() const { return QString::fromStdString(MachineSettings().fileName()); }
    // Reads the user's file directly, past PortSetting and its fallback to the machine's store. An
    // invalid QVariant means the key is absent, which a plain text result could not tell from an
    // empty value.
    QVariant userValue() const {
        return QSettings(QString::fromStdString(UserSettings().fileName()), QSettings::IniFormat)
            .value("Settings/Port");
    }
};

TEST_F(PortSettingTest, AWritableMachineStoreTakesThePortAndTheUsersValueGoes) {
    UserSettings().setText("Settings", "Port", "SIM");
    EXPECT_EQ(PortSetting::read(), "SIM");
    PortSetting::write("COM3");
    EXPECT_EQ(MachineSettings().text("Port"), "COM3");
    // The user's value must go once the machine's store has taken the port. It is read first, so a
    // leftover "SIM" would hide the new "COM3".
    EXPECT_FALSE(userValue().isValid());
    EXPECT_EQ(PortSetting::read(), "COM3");
}

TEST_F(PortSettingTest, TheUsersValueComesFirst) {
    MachineSettings().setText("Port", "COM2");
    EXPECT_EQ(PortSetting::read(), "COM2");
    // The machine's value stays in place, so the next read shows which of the two stores is asked
    // first.
    UserSettings().setText("Settings", "Port", "/dev/ttyUSB0");
    EXPECT_EQ(PortSetting::read(), "/dev/ttyUSB0");
}

TEST_F(PortSettingTest, AMachineStoreThatCannotBeWrittenLeavesThePortWithTheUser) {
    // A folder in place of the machine's file: nothing can be written there.
    QDir().mkpath(machineFile());
    PortSetting::write("COM4");
    // The port falls back to the user's store, and read() then finds it there although the
    // machine's store gives nothing.
    EXPECT_EQ(userValue().toString(), "COM4");
    EXPECT_EQ(PortSetting::read(), "COM4");
}

TEST_F(PortSettingTest, NothingStoredReadsEmpty) { EXPECT_EQ(PortSetting::read(), ""); }

TEST_F(StartupTest, RecentFilesKeepTheFourNewestFirstAcrossRuns) {
    {
        // The block ends the first list before the second is made, so the second can get its
        // entries only from the store.
        RecentFiles recent;
        // Five paths go into a list of four, so the oldest, "/a.kvx", drops out and leaves e, d,
        // c, b.
        for (const char* path : {"/a.kvx", "/b.kvx", "/c.kvx", "/d.kvx", "/e.kvx"}) recent.add(path);
        // A path already in the list moves to the front and is not entered twice: e, d, c, b
        // becomes c, e, d, b, with nothing dropped.
        recent.add("/c.kvx");
        EXPECT_EQ(recent.paths(), (std::vector<std::string>{"/c.kvx", "/e.kvx", "/d.kvx", "/b.kvx"}));
        recent.remove("/d.kvx");
    }
    RecentFiles again;
    EXPECT_EQ(again.paths(), (std::vector<std::string>{"/c.kvx", "/e.kvx", "/b.kvx"}));
}

}  // namespace
}  // namespace kalvo::test
