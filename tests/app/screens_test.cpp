// Every window and dialog of the program's own: grabbed to PNG (with
// KALVO_SCREENS_DIR set; once more with QT_SCALE_FACTOR=2 for 200 %), and
// walked through the accessibility interface as a screen reader would, each
// labelled control found under its label's text with its role.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "accessibility_probe.h"
#include "app/document/child_frame.h"
#include "app/find/find_window.h"
#include "app/frame/about_dialog.h"
#include "app/frame/edit_menu.h"
#include "app/frame/main_frame.h"
#include "app/frame/splash_window.h"
#include "app/frame/welcome_window.h"
#include "app/startup/port_setting.h"
#include "app/transfer/comm_prog_dlg.h"
#include "app/transfer/panel_commands.h"
#include "app/transfer/panel_status_dlg.h"
#include "app/transfer/upgrade_firmware_dlg.h"
#include "editors/main_screen/kalvo_view.h"
#include "app_test_support.h"
#include "comm/protocol/status_id.h"
#include "comm/transfer/comm_job.h"
#include "common/help_topics.h"
#include "model/project.h"
#include "read_only_look.h"
#include "screen_grab.h"
#include "sequence_projects.h"
#include "staged_help.h"

namespace kalvo::test {
namespace {

using Role = QAccessible::Role;

// One control a screen reader must find: the name it would speak and the role it would announce.
struct Expected {
    const char* name;
    Role role;
};

// Every control in `expected` is there under its name with its role, and no
// button or field of `window` is nameless.
void expectReadable(QWidget* window, const std::vector<Expected>& expected) {
    const auto tree = accessibleTree(window);
    for (const Expected& control : expected) {
        // A combo box is looked up through the label that names it, while the other roles are
        // found directly by their own accessible name.
        const bool found = control.role == Role::ComboBox
                               ? labelsControl(tree, control.name, control.role)
                               : findAccessible(tree, control.name, control.role) != nullptr;
        EXPECT_TRUE(found) << window->windowTitle().toStdString() << ": " << control.name;
    }
    // This second pass does not depend on the expected list, so a control added to a window
    // without a name fails here even if no test mentions it.
    for (const Role role : {QAccessible::Button, QAccessible::EditableText, QAccessible::ComboBox,
                            QAccessible::CheckBox, QAccessible::ProgressBar}) {
        // The streamed part is evaluated only when the expectation fails, so front() is reached
        // only with at least one nameless control in the list.
        EXPECT_TRUE(unnamed(tree, role).empty())
            << window->windowTitle().toStdString() << " role " << role << ": "
            << unnamed(tree, role).front().toStdString();
    }
}

// The application is not started in SetUp, because some tests must queue an answer before start-up
// and others need just a dialog. The application returned by start() is a local of the test, so it
// is gone before ui_ is.
class ScreensTest : public AppTest {
  protected:
    std::unique_ptr<RunningApp> start() {
        auto app = std::make_unique<RunningApp>(ui_);
        (*app)->mainFrame()->resize(1000, 720);
        return app;
    }
    ScriptedInteraction ui_;
};

// No file name is queued before start(), so no project opens and the main window shows its welcome
// window.
TEST_F(ScreensTest, WelcomeWindowAndMainWindowWithoutAProject) {
    const auto app = start();
    app::CMainFrame& frame = *(*app)->mainFrame();
    grabScreen(&frame, "main-window-welcome");
    expectReadable(&frame, {{"New System", Role::Button},
                            {"Existing System", Role::Button},
                            {"Connect to Panel\nView panel status\n & Firmware version", Role::Button},
                            {"Exit Kalvo Editor", Role::Button},
                            {"Kalvo operator panel", Role::Graphic}});
    // Keyboard: the buttons take the focus in order from the first.
    const auto buttons = frame.welcomeWindow()->form()->findChildren<QPushButton*>();
    // TabFocus is a single bit that StrongFocus and WheelFocus also contain, so those policies
    // pass, while ClickFocus and NoFocus give 0.
    for (QPushButton* button : buttons) EXPECT_NE(button->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(ScreensTest, MainWindowWithAProject) {
    // Queued before start(), because start-up itself asks for the name of a new project and takes
    // this one. The file need not exist beforehand.
    ui_.queueFile(workPath("plant.kvx"));
    const auto app = start();
    app::CMainFrame& frame = *(*app)->mainFrame();
    ASSERT_EQ(frame.projectWindows().size(), 1u);
    grabScreen(&frame, "main-window-project");
    for (QAction* menu : frame.menuBar()->actions()) {
        EXPECT_FALSE(menu->text().isEmpty());
        // Each title in the menu bar needs an access key, which Qt marks with an ampersand in the
        // text.
        EXPECT_NE(menu->text().indexOf('&'), -1) << menu->text().toStdString();
    }
}

TEST_F(ScreensTest, EditMenuAndFindInProject) {
    saveTypicalProject(workPath("plant.kvx"), panel_model::VyQuad, "Orvane");
    const auto app = start();
    app::CMainFrame& frame = *(*app)->mainFrame();
    // Queued only after start(). Any earlier and start-up's own question for a new project would
    // take the name, leaving File Open without one.
    ui_.queueFile(workPath("plant.kvx"));
    frame.actions().fileOpen->trigger();
    ASSERT_EQ(frame.projectWindows().size(), 1u);
    // A step for the menu to name.
    ui_.queueAnswer(MessageAnswer::Yes);
    // Deleting through the view asks for confirmation, which the Yes queued above answers. The
    // cast relies on the first project window's view holding a CKalvoView.
    static_cast<editors::CKalvoView*>(frame.projectWindows().front()->view()->widget())
        ->deletePanel();
    app::EditMenu& edit = *frame.editMenu();
    // popup() returns at once, unlike exec(), so the test can go on to grab and read the menu
    // while it is open.
    edit.popup(frame.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    grabScreen(&edit, "edit-menu");
    QStringList entries;
    for (QAction* action : edit.actions()) {
        if (!action->isSeparator()) entries << action->text();
    }
    // Undo names the step just made; Redo stands without a name because nothing has been undone
    // yet.
    EXPECT_EQ(entries, (QStringList{"&Undo Delete Panel", "&Redo", "&Find in Project..."}));
    edit.close();

    frame.actions().editFind->trigger();
    app::FindWindow* find = frame.findWindow();
    ASSERT_NE(find, nullptr);
    // Brings the deleted panel back before the search text is set, so the search runs over the
    // restored project. With the panel still deleted, its places could not be among the results.
    frame.editMenu()->undoAction()->trigger();
    find->field().setText("n7:0");
    // rowCount() without a parent counts top-level rows only, so this is three entries at the
    // first level of the tree.
    EXPECT_EQ(find->results().model()->rowCount(), 3);
    grabScreen(find, "find-in-project");
    expectReadable(find, {{"Find:", Role::EditableText},
                          {"Go To", Role::Button},
                          {"Close", Role::Button},
                          {"Help", Role::Button}});
    // Checked apart from the list above, because expectReadable() follows a label only for combo
    // boxes and would look for a tree by its own name.
    EXPECT_TRUE(labelsControl(accessibleTree(find), "Results:", Role::Tree))
        << "the list of places is named by its label";
    // The field has the keyboard; Tab goes on to the list.
    ASSERT_TRUE(waitUntil([find] { return QApplication::focusWidget() == &find->field(); }));
    QTest::keyClick(&find->field(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &find->results());
}

TEST_F(ScreensTest, SplashAndAbout) {
    app::SplashWindow splash;
    // Shown with show() and not start(): a started splash deletes itself when it finishes, which
    // an object on the stack must not do.
    splash.show();
    grabScreen(&splash, "splash");
    splash.hide();

    app::CAboutDlg about;
    grabScreen(&about, "about");
    EXPECT_EQ(about.windowTitle(), "About Kalvo");
    expectReadable(&about, {{"OK", Role::Button}, {"Kalvo Version 1.03", Role::StaticText}});
}

TEST_F(ScreensTest, DownloadDialogInEachMode) {
    // Stored before any dialog is built, since the port list is expected to come up with this port
    // already selected.
    app::PortSetting::write("SIM");
    TVyProject project;
    project.addPanel(panel_model::VyQuad);
    const struct {
        TVyJobMode mode;
        const char* file;
    } modes[] = {{TVyJobMode::Write, "download-write"},
                 {TVyJobMode::Read, "download-read"},
                 {TVyJobMode::Firmware, "download-firmware"}};
    for (const auto& mode : modes) {
        // The job is declared before the dialog and so outlives it, and the project outlives them
        // both. Start is not clicked, so no transfer runs in any of the three modes.
        TVyCommJob job(mode.mode, &project);
        app::CCommProgDlg dialog(job, ui_, 9600);
        grabScreen(&dialog, mode.file);
        expectReadable(&dialog, {{"Port selected:", Role::ComboBox},
                                 {"&Start", Role::Button},
                                 {"Cancel", Role::Button},
                                 {"&Help", Role::Button},
                                 {"Progress", Role::ProgressBar}});
        // The port list is the field the label's access key reaches.
        EXPECT_EQ(dialog.portList()->currentText(), "SIM");
        expectHelpOpens(&dialog, std::string(help::kDownloadDialog));
    }
}

TEST_F(ScreensTest, PanelStatusWithAKnownAndAnUnknownModel) {
    const auto app = start();
    const struct {
        PANEL_TYPE model;
        // The model 0 stands for a panel the program does not know. The dialog must still open
        // with each of its fields named.
        const char* file;
    } cases[] = {{panel_model::VyDuoP, "panel-status"}, {0, "panel-status-unknown-model"}};
    for (const auto& entry : cases) {
        TVyStatusId status;
        // Apart from the model, both cases encode the same values, so a difference between the two
        // grabs comes from the model alone.
        const auto bytes = encodeStatusId({entry.model, 'B', 2, 64, 1, 9, 'C'});
        // The encoded block must not be longer than status.bytes, as std::copy does not check the
        // room in its target.
        std::copy(bytes.begin(), bytes.end(), status.bytes.begin());
        const app::PanelLook& look = (*app)->panelCommands().screens().look;
        app::CPanelStatusDlg dialog(status, (*app)->drivers(), look, (*app)->mainFrame());
        grabScreen(&dialog, entry.file);
        expectReadable(&dialog, {{"Text Panel Model:", Role::EditableText},
                                 {"Firmware Revision:", Role::EditableText},
                                 {"Memory Size:", Role::EditableText},
                                 {"Plc Driver:", Role::EditableText},
                                 {"Plc Driver Revision:", Role::EditableText},
                                 {"OK", Role::Button}});
        // Goes through the line edits the dialog really has, not the names listed above, so a
        // field added later has to look read-only too.
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            EXPECT_TRUE(looksReadOnly(field)) << field->text().toStdString();
        }
    }
}

TEST_F(ScreensTest, UpgradeFirmware) {
    // The dialog is grabbed and read without exec(), so no file is chosen and no firmware is sent.
    app::CUpgdeFirmDlg dialog(ui_);
    grabScreen(&dialog, "upgrade-firmware");
    expectReadable(&dialog, {{"Select firmware file", Role::EditableText},
                             {"&Browse...", Role::Button},
                             {"OK", Role::Button},
                             {"Cancel", Role::Button},
                             {"&Help", Role::Button}});
    expectHelpOpens(&dialog, std::string(help::kFirmware));
}

}  // namespace
}  // namespace kalvo::test
