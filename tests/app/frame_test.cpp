// The main window: its two menu bars, the welcome window, project windows,
// the Port menu and the entries that say they are not available.
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "app/app_texts.h"
#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/help_keys.h"
#include "app/frame/main_frame.h"
#include "app/frame/port_menu.h"
#include "app/frame/welcome_window.h"
#include "app/startup/port_setting.h"
#include "app/startup/recent_files.h"
#include "app_test_support.h"
#include "common/help_viewer.h"
#include "common/settings_store.h"
#include "model/project.h"
#include "screen_grab.h"

namespace kalvo::test {
namespace {

using app::CChildFrame;
using app::CMainFrame;

// Starts the program with scripted answers in place of a user's, acts through menu entries,
// buttons and keys, and compares what the main window then shows. The small functions here read
// the menu bar afresh on each call, because its menus differ with and without a project. File
// names and answers are queued in ui_ before the action that asks for them, and ui_ also records
// what was asked, so an empty ui_.texts() means that no message appeared. Closing a window
// finishes in the event loop, so tests wait for the result before they go on.
QStringList menuTitles(CMainFrame& frame) {
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions()) titles << action->text();
    return titles;
}

// The title must match exactly, ampersand included: "P&ort" is found, "Port" is not. Without a
// match the result is null.
QMenu* menuTitled(CMainFrame& frame, const QString& title) {
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}

// Separators are left out, so an expected list holds entries alone and does not change when the
// grouping does.
QStringList entryTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text();
    }
    return texts;
}

// Counts the welcome windows among all subwindows instead of asking the frame for its one, so that
// a second one by mistake would be noticed.
int welcomeWindows(CMainFrame& frame) {
    int count = 0;
    for (QMdiSubWindow* window : frame.mdiArea()->subWindowList()) {
        if (qobject_cast<app::CWelcomeFrame*>(window)) ++count;
    }
    return count;
}

class FrameTest : public AppTest {
  protected:
    // Starts the program and creates `name` through "Create Project".
    std::unique_ptr<RunningApp> startWithProject(const std::string& name) {
        // The name has to be queued before the program is constructed, because "Create Project" is
        // asked during the start. Tests that queue nothing start with that dialog cancelled and
        // see the welcome window.
        ui_.queueFile(workPath(name));
        return std::make_unique<RunningApp>(ui_);
    }
    // File New once more, creating `name`.
    void newProject(RunningApp& app, const std::string& name) {
        ui_.queueFile(workPath(name));
        app->mainFrame()->actions().fileNew->trigger();
    }

    // The running program is a local of each test, so it is destroyed before this member.
    ScriptedInteraction ui_;
};

TEST_F(FrameTest, WithoutAProjectTheBarHasFileViewPortHelpAndTheWelcomeWindow) {
    RunningApp app(ui_);
    CMainFrame& frame = *app->mainFrame();
    EXPECT_EQ(menuTitles(frame), (QStringList{"&File", "&View", "P&ort", "&Help"}));
    EXPECT_EQ(entryTexts(menuTitled(frame, "&File")),
              (QStringList{"&New", "&Open...", "P&rint Setup...", "E&xit"}));
    EXPECT_EQ(entryTexts(menuTitled(frame, "&Help")),
              (QStringList{"&Help Topics", "&About Kalvo..."}));
    EXPECT_EQ(frame.actions().fileNew->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(frame.actions().fileOpen->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(welcomeWindows(frame), 1);
    EXPECT_TRUE(frame.welcomeWindow()->isMaximized());
    EXPECT_EQ(frame.windowTitle(), "Kalvo  Programming Software");
}

TEST_F(FrameTest, CreateProjectWritesTheFileAtOnceAndOpensItsWindowMaximised) {
    const auto app = startWithProject("plant.kvx");
    CMainFrame& frame = *(*app)->mainFrame();
    ASSERT_EQ(frame.projectWindows().size(), 1u);
    CChildFrame* child = frame.projectWindows().front();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(workPath("plant.kvx"))));
    EXPECT_EQ((*app)->newProjectPath(), workPath("plant.kvx"));
    EXPECT_TRUE(child->isMaximized());
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it stands, so
    // the text is the same for changed and unchanged projects.
    EXPECT_EQ(child->windowTitle(), "plant.kvx[*]");
    EXPECT_FALSE(child->document().isModified());
    EXPECT_EQ(frame.windowTitle(), "Kalvo  Programming Software - plant.kvx[*]");
    EXPECT_EQ(welcomeWindows(frame), 0);
    EXPECT_EQ(menuTitles(frame),
              (QStringList{"&File", "&Edit", "&Panel", "V&iew", "P&ort", "&Window", "&Help"}));
    EXPECT_EQ(entryTexts(menuTitled(frame, "&Edit")),
              (QStringList{"&Undo", "&Redo", "&Find in Project..."}));
    EXPECT_EQ(entryTexts(menuTitled(frame, "&Panel")),
              (QStringList{"&Write to Panel", "Rea&d from Panel", "&Verify", "&Clear Memory",
                           "&Information", "&Upgrade Firmware", "&Test Run"}));
    // The newest project comes first in the recent list.
    EXPECT_EQ((*app)->recentFiles().paths().front(), workPath("plant.kvx"));
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(FrameTest, ASecondProjectKeepsTheWelcomeWindowAwayAndClosingBothBringsItBackOnce) {
    const auto app = startWithProject("one.kvx");
    CMainFrame& frame = *(*app)->mainFrame();
    newProject(*app, "two.kvx");
    ASSERT_EQ(frame.projectWindows().size(), 2u);
    EXPECT_EQ(welcomeWindows(frame), 0);

    frame.projectWindows().front()->close();
    ASSERT_TRUE(waitUntil([&] { return frame.projectWindows().size() == 1; }));
    // That something does not appear cannot be waited for, so the pending events are run first. A
    // welcome window requested by the close would show up here.
    QCoreApplication::processEvents();
    EXPECT_EQ(welcomeWindows(frame), 0);

    frame.projectWindows().front()->close();
    ASSERT_TRUE(waitUntil([&] { return welcomeWindows(frame) == 1; }));
    // Run once more after the first welcome window has come, to catch a second one.
    QCoreApplication::processEvents();
    EXPECT_EQ(welcomeWindows(frame), 1);
    EXPECT_TRUE(frame.welcomeWindow()->isMaximized());
    EXPECT_EQ(menuTitles(frame), (QStringList{"&File", "&View", "P&ort", "&Help"}));
    EXPECT_EQ(frame.windowTitle(), "Kalvo  Programming Software");
}

TEST_F(FrameTest, TheWelcomeButtonsRunNewAndOpen) {
    RunningApp app(ui_);
    CMainFrame& frame = *app->mainFrame();
    auto* form = frame.welcomeWindow()->form();
    // findChildren() returns the buttons in the order they were added to the form. The text
    // comparison below fixes that order, and the indexes 0 for New and 1 for Existing rely on it.
    const auto buttons = form->findChildren<QPushButton*>();
    QStringList texts;
    for (QPushButton* button : buttons) texts << button->text();
    EXPECT_EQ(texts, (QStringList{"&New System", "&Existing System",
                                  "&Connect to Panel\nView panel status\n && Firmware version",
                                  "E&xit Kalvo Editor"}));

    ui_.queueFile(workPath("fresh.kvx"));
    buttons[0]->click();
    EXPECT_EQ(frame.projectWindows().size(), 1u);
    // back() is the latest choice: the start has already recorded one of its own.
    EXPECT_EQ(ui_.fileChoices().back().title, "Create Project");

    frame.projectWindows().front()->close();
    ASSERT_TRUE(waitUntil([&] { return frame.welcomeWindow() != nullptr; }));
    // An empty choice is a cancelled dialog. That is enough here, since only the title and mode of
    // the request are checked.
    ui_.queueFile(std::nullopt);
    // The form is fetched again because the welcome window went away with the first project, and
    // the earlier button pointers went with it.
    frame.welcomeWindow()->form()->findChildren<QPushButton*>()[1]->click();
    EXPECT_EQ(ui_.fileChoices().back().title, "Open");
    EXPECT_EQ(ui_.fileChoices().back().mode, FileChoice::Mode::Open);
}

TEST_F(FrameTest, ClosingAModifiedProjectAsksAndCancelKeepsIt) {
    const auto app = startWithProject("plant.kvx");
    CMainFrame& frame = *(*app)->mainFrame();
    CChildFrame* child = frame.projectWindows().front();
    changeProject(*child);
    EXPECT_EQ(frame.windowTitle(), "Kalvo  Programming Software - plant.kvx[*]");
    // The title text does not show the change, as it keeps the bare placeholder, so the modified
    // state is read separately.
    EXPECT_TRUE(frame.isWindowModified());

    ui_.queueAnswer(MessageAnswer::Cancel);
    frame.actions().fileClose->trigger();
    // Gives a close that was wrongly let through the time to remove the window before the count is
    // taken.
    QCoreApplication::processEvents();
    ASSERT_EQ(frame.projectWindows().size(), 1u);
    const Message question = ui_.messages().back();
    EXPECT_EQ(question.text, "Save changes to plant.kvx?");
    EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);

    // With No the window closes and the changes are dropped.
    ui_.queueAnswer(MessageAnswer::No);
    frame.actions().fileClose->trigger();
    ASSERT_TRUE(waitUntil([&] { return frame.projectWindows().empty(); }));
}

TEST_F(FrameTest, ExitWithAModifiedProjectCancelledKeepsTheProgramRunning) {
    const auto app = startWithProject("plant.kvx");
    CMainFrame& frame = *(*app)->mainFrame();
    changeProject(*frame.projectWindows().front());
    ui_.queueAnswer(MessageAnswer::Cancel);
    // QWidget::close() returns false when the close event is refused, so a Cancel for one project
    // has to stop the whole exit.
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.projectWindows().size(), 1u);
}

TEST_F(FrameTest, PortMenuListsComPortsFirstThenSystemPortsAndSimAndChecksTheStoredOne) {
    RunningApp app(ui_);
    QMenu* menu = menuTitled(*app->mainFrame(), "P&ort");
    ASSERT_NE(menu, nullptr);
    auto* ports = static_cast<app::PortMenu*>(menu);

    app::PortSetting::write("COM3");
    // The setting was written past the menu, which must read it again before its check marks can
    // be compared.
    ports->refresh();
    const QStringList texts = entryTexts(menu);
    // Four COM entries and SIM make five. The ports of the machine running the test stand between
    // them, so the total is a lower bound and only the two ends are compared.
    ASSERT_GE(texts.size(), 5);
    EXPECT_EQ(texts.mid(0, 4), (QStringList{"COM&1", "COM&2", "COM&3", "COM&4"}));
    EXPECT_EQ(texts.back(), "SIM");
    QStringList checked;
    for (QAction* action : menu->actions()) {
        if (action->isChecked()) checked << action->text();
    }
    EXPECT_EQ(checked, QStringList{"COM&3"});

    // The index counts all actions, separators included. It is good for COM2 because the four COM
    // entries come first.
    menu->actions().at(1)->trigger();  // COM&2
    EXPECT_EQ(app::PortSetting::read(), "COM2");
    app::PortSetting::write("SIM");
    ports->refresh();
    EXPECT_TRUE(menu->actions().back()->isChecked());
}

// The entries are one radio group, and the status bar names the chosen port.
TEST_F(FrameTest, PortMenuEntriesAreOneRadioGroupAndTheStatusBarShowsTheChoice) {
    app::PortSetting::write("COM3");
    RunningApp app(ui_);
    CMainFrame& frame = *app->mainFrame();
    app::PortMenu& ports = *frame.portMenu();
    ports.refresh();
    EXPECT_EQ(frame.portStatus()->text(), "Port: COM3");
    EXPECT_TRUE(frame.statusBar()->isAncestorOf(frame.portStatus()));

    // Collects every checked entry and not just the first, so a mark left on the old choice makes
    // the comparison fail.
    const auto checkedEntries = [&] {
        QStringList checked;
        for (QAction* action : ports.actions()) {
            if (action->isChecked()) checked << action->text();
        }
        return checked;
    };
    // SIM has no fixed index, because the number of system ports differs between machines. It is
    // therefore counted from the end: with 6 entries, -1 becomes 6 - 1 = 5.
    const struct {
        int entry;  // from the end when negative
        const char* text;
        const char* status;
    } choices[] = {
        {0, "COM&1", "Port: COM1"}, {-1, "SIM", "Port: SIM"}, {3, "COM&4", "Port: COM4"}};
    for (const auto& choice : choices) {
        // The list is read again in each round, so an entry is never taken from before an earlier
        // choice.
        const QList<QAction*> entries = ports.actions();
        QAction* entry =
            entries.at(choice.entry < 0 ? entries.size() + choice.entry : choice.entry);
        ASSERT_NE(entry->actionGroup(), nullptr) << choice.text;
        // An exclusive group keeps at most one entry checked, and triggering the checked entry
        // does not clear it.
        EXPECT_TRUE(entry->actionGroup()->isExclusive());
        entry->trigger();
        EXPECT_EQ(checkedEntries(), QStringList{choice.text});
        EXPECT_EQ(frame.portStatus()->text(), choice.status);
        // Choosing the chosen entry again keeps it chosen.
        entry->trigger();
        EXPECT_EQ(checkedEntries(), QStringList{choice.text});
    }

    // A port stored elsewhere (the Download dialog's Start) shows once the
    // frame is told.
    app::PortSetting::write("COM2");
    // Writing the setting alone is not expected to reach the status bar; this call brings the
    // label up to date.
    frame.showChosenPort();
    EXPECT_EQ(frame.portStatus()->text(), "Port: COM2");
}

// The first three characters are skipped without being compared, so "XYZ2" marks COM2 and "COM04"
// reads as 4. "COM7" has a number but no entry, "CO" is too short to hold one, and "/dev/ttyS1"
// leaves "v/ttyS1", which does not begin with a number.
TEST(PortMenuCheckTest, TheNumberAfterTheFirstThreeCharactersDecides) {
    const struct {
        const char* stored;
        int checked;  // COM entry with the mark, 0 for none
    } cases[] = {{"COM1", 1}, {"COM4", 4}, {"COM04", 4}, {"COM7", 0},      {"SIM", 0},
                 {"", 0},     {"CO", 0},   {"XYZ2", 2},  {"/dev/ttyS1", 0}};
    for (const auto& entry : cases) {
        // Each stored name is tried against all four entries, so the test also proves that the
        // other three stay unmarked: 9 names give 36 checks.
        for (int number = 1; number <= 4; ++number) {
            EXPECT_EQ(app::PortMenu::comEntryChecked(number, entry.stored), number == entry.checked)
                << entry.stored << " COM" << number;
        }
    }
}

TEST_F(FrameTest, PrintAndHelpEntriesReachTheReportAndTheHelpWindow) {
    const auto app = startWithProject("plant.kvx");
    // The reference is kept across the close below, so the same actions are looked at with and
    // without a project.
    const app::FrameActions& actions = (*app)->mainFrame()->actions();
    for (QAction* entry : {actions.filePrint, actions.filePrintPreview, actions.filePrintSetup,
                           actions.helpTopics}) {
        EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();
    }
    EXPECT_TRUE(app::helpAvailable());
    // Without a project there is nothing to print, but the printer can be set up.
    (*app)->mainFrame()->projectWindows().front()->close();
    ASSERT_TRUE(waitUntil([&] { return (*app)->mainFrame()->welcomeWindow() != nullptr; }));
    EXPECT_FALSE(actions.filePrint->isEnabled());
    EXPECT_FALSE(actions.filePrintPreview->isEnabled());
    EXPECT_TRUE(actions.filePrintSetup->isEnabled());
}

TEST_F(FrameTest, TheRecentListReopensAClosedProject) {
    const auto app = startWithProject("plant.kvx");
    CMainFrame& frame = *(*app)->mainFrame();
    frame.projectWindows().front()->close();
    ASSERT_TRUE(waitUntil([&] { return frame.welcomeWindow() != nullptr; }));

    QMenu* file = menuTitled(frame, "&File");
    QAction* recent = nullptr;
    // Recent files are numbered in the menu, and "&1 " with its space is the start of the first
    // one. The file entries such as "&New" do not match.
    for (QAction* action : file->actions()) {
        if (action->text().startsWith("&1 ")) recent = action;
    }
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->text().endsWith("plant.kvx"));
    recent->trigger();
    ASSERT_EQ(frame.projectWindows().size(), 1u);
    EXPECT_EQ(frame.projectWindows().front()->document().pathName(), workPath("plant.kvx"));
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(FrameTest, WindowMenuOpensASecondWindowOnTheSameProject) {
    const auto app = startWithProject("plant.kvx");
    CMainFrame& frame = *(*app)->mainFrame();
    frame.actions().windowNew->trigger();
    ASSERT_EQ(frame.projectWindows().size(), 2u);
    // The addresses are compared: both windows must work on one document object, not on two copies
    // of the file.
    EXPECT_EQ(&frame.projectWindows()[0]->document(), &frame.projectWindows()[1]->document());

    // Closing one of two windows asks nothing even when modified.
    changeProject(*frame.projectWindows()[0]);
    frame.projectWindows()[0]->close();
    ASSERT_TRUE(waitUntil([&] { return frame.projectWindows().size() == 1; }));
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

// Picks the PLC list entry whose name holds `part`, as a user does.
QString choosePlc(QComboBox* list, const char* part) {
    // The list holds full PLC names, so a part of the name is enough to find the entry.
    const int index = list->findText(QString::fromLatin1(part), Qt::MatchContains);
    EXPECT_GE(index, 0) << part;
    list->setCurrentIndex(index);
    // Qt emits activated() only when a user picks an entry, not from setCurrentIndex(), so the
    // signal is sent by hand for the slots that listen to it.
    emit list->activated(index);
    return list->currentText();
}

// A second window on a project (Window > New Window) shows the project as it
// is, and each window shows what the other one changed: the document tells
// them all of every change. Both changes are between PLCs that cannot
// convert, so no settings dialog opens.
TEST_F(FrameTest, ASecondWindowShowsTheProjectAndEachShowsTheOthersChange) {
    constexpr const char* kTavlin = "Koyo addressing";
    constexpr const char* kOrvane = "SLC 500";
    const auto app = startWithProject("plant.kvx");
    CMainFrame& frame = *(*app)->mainFrame();
    CChildFrame* first = frame.projectWindows().front();
    auto plcList = [](CChildFrame* window) { return window->findChild<QComboBox*>("plcList"); };
    // Reads the PLC from the project itself, so the tests can tell a changed project from a list
    // that only looks changed.
    auto projectPlc = [first] {
        return QString::fromStdString(first->document().model().project()->plc().name);
    };

    // Nothing edited yet in the new project: no question.
    const bool onTavlin = plcList(first)->currentText().contains(kTavlin);
    const QString chosen = choosePlc(plcList(first), onTavlin ? kOrvane : kTavlin);
    ASSERT_EQ(projectPlc(), chosen);
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);

    frame.actions().windowNew->trigger();
    ASSERT_EQ(frame.projectWindows().size(), 2u);
    CChildFrame* second = frame.projectWindows()[1];
    // Opening another window must leave the PLC alone: a second set-up would put back the default
    // and lose the choice.
    EXPECT_EQ(projectPlc(), chosen) << "the new window set the project up again";
    EXPECT_EQ(plcList(second)->currentText(), chosen);

    // The project has been changed: here a PLC change asks first.
    ui_.queueAnswer(MessageAnswer::Yes);
    const QString changedAgain = choosePlc(plcList(second), onTavlin ? kTavlin : kOrvane);
    ASSERT_EQ(projectPlc(), changedAgain);
    EXPECT_EQ(ui_.texts().size(), 1u) << shownTexts(ui_);
    EXPECT_EQ(plcList(first)->currentText(), changedAgain);  // not even looked at yet

    // Side by side, then F6 to the other window, as from the keyboard.
    frame.actions().windowTile->trigger();
    frame.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the key
    // press below needs a widget to go to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // The newer window has to be the active one first, or F6 arriving at the first window would
    // prove nothing.
    ASSERT_EQ(frame.mdiArea()->activeSubWindow(), second);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    ASSERT_EQ(frame.mdiArea()->activeSubWindow(), first);
    EXPECT_EQ(plcList(first)->currentText(), changedAgain);
    grabScreen(&frame, "main-window-two-windows-tiled");
}

// Stands in for the help window: records the topics asked for.
class RecordingHelp : public HelpViewer {
  public:
    // The earlier viewer is remembered before this one replaces it. The destructor puts it back
    // even when a failed assertion ends the test early.
    RecordingHelp() : previous_(helpViewer()) { setHelpViewer(this); }
    ~RecordingHelp() override { setHelpViewer(previous_); }
    void showTopic(const std::string& topic) override { topics.push_back(topic); }
    std::vector<std::string> topics;

  private:
    HelpViewer* previous_;
};

TEST_F(FrameTest, F1OpensTheTopicOfWhatHasTheFocusAndShiftF1OfWhatIsClickedNext) {
    RunningApp app(ui_);
    // Declared after the program, so it is destroyed first and the earlier viewer is back in place
    // while the program shuts down.
    RecordingHelp help;
    CMainFrame& frame = *app->mainFrame();
    frame.activateWindow();
    QPushButton* first = frame.welcomeWindow()->form()->findChildren<QPushButton*>().front();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_F1);
    EXPECT_EQ(help.topics, std::vector<std::string>{"welcome.html"});

    // Shift+F1 only arms the help mode; the topic is asked for by the click that follows.
    QTest::keyClick(first, Qt::Key_F1, Qt::ShiftModifier);
    // This is the New System button, which would ask for a file if it were really pressed. The
    // start asked once for "Create Project", so the count must still be 1 afterwards.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(help.topics.back(), "welcome.html");
    // The click asked for help; it pressed nothing.
    EXPECT_TRUE(ui_.fileChoices().size() == 1u);

    frame.actions().helpTopics->trigger();
    EXPECT_EQ(help.topics.back(), "index.html");
}

TEST_F(FrameTest, WithoutAHelpWindowF1SaysSoInTheStatusBar) {
    RunningApp app(ui_);
    HelpViewer* installed = helpViewer();
    // The help viewer is shared by the whole process, so the one found here is kept and set again
    // at the end of the test.
    setHelpViewer(nullptr);
    CMainFrame& frame = *app->mainFrame();
    QPushButton* first = frame.welcomeWindow()->form()->findChildren<QPushButton*>().front();
    first->setFocus();
    // With no viewer to show the topic, the key press must end in a status bar message.
    QTest::keyClick(first, Qt::Key_F1);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Help is not available yet.");
    setHelpViewer(installed);
}

}  // namespace
}  // namespace kalvo::test
