// The help window as a user meets it: pages and anchors, Back, Forward and
// Contents from the keyboard, names for screen readers, help beside a modal
// dialog, and a real plug-in's Help button landing on our page.
#include "app/help/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "accessibility_probe.h"
#include "app/help/help_system.h"
#include "app/help/help_window_viewer.h"
#include "common/help_viewer.h"
#include "common/scripted_interaction.h"
#include "gui_application.h"
#include "help_pages.h"
#include "modal_dialog.h"
#include "model/project_plc.h"
#include "plchost/driver_discovery.h"
#include "plchost/plc_manager.h"
#include "plchost/plugin_library.h"
#include "screen_grab.h"

namespace kalvo::test {
namespace {

using help_window::HelpWindow;
using help_window::HelpWindowViewer;

// Builds the name from the browser's source URL, in the form showTopic() takes: the file name
// without its folder, then # and the anchor if there is one, as in "messages.html#insert-message".
QString shownPage(const HelpWindow& window) {
    const QUrl source = window.browser()->source();
    QString page = QFileInfo(source.toLocalFile()).fileName();
    if (source.hasFragment()) page += "#" + source.fragment();
    return page;
}

// Looks the button up by its object name. The result is null when there is none, and the callers
// use it without a check.
QToolButton* button(HelpWindow& window, const char* name) {
    return window.findChild<QToolButton*>(name);
}

class HelpWindowTest : public ::testing::Test {
  protected:
    HelpWindowTest() { guiApplication(); }
};

TEST_F(HelpWindowTest, ShowsAPageAtItsAnchorAndNamesItInTheTitle) {
    HelpWindow window(stagedHelpFolder());
    ASSERT_TRUE(window.showTopic("messages.html#insert-message"));
    EXPECT_EQ(shownPage(window), "messages.html#insert-message");
    EXPECT_EQ(window.windowTitle(), "Kalvo Help - Message edit");
    window.show();
    grabScreen(&window, "help-window-messages");
}

TEST_F(HelpWindowTest, BackForwardAndContentsWorkFromTheKeyboard) {
    HelpWindow window(stagedHelpFolder());
    window.show();
    // Keys and focus changes need a window that is really on the screen, so the test waits for it
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.showTopic("transfers.html");
    window.showTopic("maintenance.html#firmware");
    // The newest page is showing, so there is nothing to go forward to until Back has been used.
    EXPECT_FALSE(button(window, "helpForward")->isEnabled());

    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(shownPage(window), "transfers.html");
    EXPECT_TRUE(button(window, "helpForward")->isEnabled());
    QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(shownPage(window), "maintenance.html#firmware");
    QTest::keyClick(&window, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(shownPage(window), "index.html");
    EXPECT_EQ(window.windowTitle(), "Kalvo Help - Kalvo Help: Contents");

    // Tab walks the buttons into the page (a greyed button is skipped, so
    // both get some history first).
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    // The history is transfers, maintenance, index. Going back from index shows maintenance with
    // one page on either side, so both Back and Forward are enabled and can take the focus.
    button(window, "helpBack")->setFocus();
    // Sent to whichever widget has the focus at that moment, as a real Tab key would be, so each
    // press goes on from where the last one ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(window, "helpForward"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(window, "helpContents"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.browser());

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(HelpWindowTest, EveryControlHasANameForScreenReaders) {
    HelpWindow window(stagedHelpFolder());
    window.showTopic("index.html");
    window.show();
    const auto tree = accessibleTree(&window);
    // Catches a button added later without a name; the loop below checks the three known ones by
    // their exact names.
    EXPECT_TRUE(unnamed(tree, QAccessible::Button).empty());
    for (const char* name : {"Back", "Forward", "Contents"}) {
        EXPECT_NE(findAccessible(tree, name, QAccessible::Button), nullptr) << name;
    }
    EXPECT_EQ(window.browser()->accessibleName(), "Help page");
}

TEST_F(HelpWindowTest, AMissingPageIsSaidSo) {
    HelpWindow window(stagedHelpFolder());
    EXPECT_FALSE(window.showTopic("no-such-page.html#x"));
    EXPECT_TRUE(window.browser()->toPlainText().contains("Page not found"));
    EXPECT_TRUE(window.browser()->toPlainText().contains("no-such-page.html"));
}

TEST_F(HelpWindowTest, HelpFromAModalDialogStaysUsableBesideItAndOutlivesIt) {
    HelpWindowViewer viewer(stagedHelpFolder());
    QDialog dialog;
    dialog.setWindowTitle("Message edit");
    bool belongedToDialog = false;
    // Registered before exec(), which blocks until the dialog closes. The lambda runs inside the
    // dialog's own event loop, and its accept() is what lets exec() return.
    whenModalShown<QDialog>([&](QDialog& shown) {
        viewer.showTopic("message-text.html");
        // A window of the modal dialog is not blocked by it.
        belongedToDialog = viewer.window()->parentWidget() == &shown;
        EXPECT_TRUE(viewer.window()->isVisible());
        shown.accept();
    });
    dialog.exec();
    EXPECT_TRUE(belongedToDialog);
    ASSERT_NE(viewer.window(), nullptr);
    // The window must have been detached from the dialog by now: a QWidget deletes its children,
    // so a window still belonging to the dialog would be destroyed along with it.
    EXPECT_EQ(viewer.window()->parentWidget(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(shownPage(*viewer.window()), "message-text.html");
}

TEST_F(HelpWindowTest, APlugInsHelpButtonOpensOurPageOfItsTopic) {
    // Held by pointer so that the test can destroy it halfway and check what the plug-ins do
    // without it.
    auto helpSystem = std::make_unique<help_window::HelpSystem>(stagedHelpFolder().toStdString(),
                                                                KALVO_TEST_STAGE_DIR "/libDexmor");
    // Belongs to helpSystem, so this reference must not be used after the reset() below.
    HelpWindowViewer& viewer = helpSystem->viewer();
    ASSERT_TRUE(helpSystem->routesPluginHelp());
    ASSERT_EQ(helpViewer(), &viewer);

    ScriptedInteraction ui;
    DriverDiscovery discovery(KALVO_TEST_STAGE_DIR "/dll/");
    const DriverEntry* tavlin = discovery.catalog().find(31, 3);
    ASSERT_NE(tavlin, nullptr);
    TVyPlcManager2 plc(tavlin->path, ui);
    TVyProjectPlc record;
    ASSERT_TRUE(plc.defaultAttributes(record));

    // Both are read while the plug-in's dialog is still open, because the help window loses its
    // parent once the dialog closes. Afterwards owner is only compared with null and never
    // followed.
    QString shown;
    QWidget* owner = nullptr;
    whenModalShown<QDialog>([&](QDialog& attributes) {
        attributes.findChild<QPushButton*>("helpButton")->click();
        shown = shownPage(*viewer.window());
        owner = viewer.window()->parentWidget();
        grabScreen(viewer.window(), "help-window-plugin");
        attributes.reject();
    });
    plc.settingsDialog(record);
    // The page comes from the plug-in's help file and the hexadecimal topic number: Veltro.hlp
    // with 0x30020 becomes Veltro.html and the anchor topic-30020.
    EXPECT_EQ(shown, "Veltro.html#topic-30020");
    EXPECT_NE(owner, nullptr) << "beside the plug-in's dialog";
    EXPECT_TRUE(ui.texts().empty());

    // Without the help system the plug-ins open their files themselves again.
    helpSystem.reset();
    EXPECT_EQ(helpViewer(), nullptr);
    PluginLibrary dexmor(KALVO_TEST_STAGE_DIR "/libDexmor");
    // The type must match the exported function exactly, since nothing checks a looked-up symbol
    // against it.
    auto showHelp = dexmor.function<bool (*)(const char*, std::int32_t)>("DexmorShowHelp");
    ASSERT_NE(showHelp, nullptr);
    // The same file and topic as the button asked for, now answered with false because no help
    // viewer is set to take it.
    EXPECT_FALSE(showHelp("Veltro.hlp", 0x30020));
}

}  // namespace
}  // namespace kalvo::test
