// Find in Project through the program's windows: Ctrl+F, the places found as
// the user types, the editor each place opens with its field focused, the
// list following the project's changes, and the address database view's
// double-click into Message edit.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/find/find_window.h"
#include "app/frame/edit_menu.h"
#include "app/frame/main_frame.h"
#include "app_test_support.h"
#include "editors/address_fields/address_field.h"
#include "editors/address_view/view_address_dlg.h"
#include "editors/keys_leds/led_dlg.h"
#include "editors/main_screen/kalvo_view.h"
#include "editors/messages/message_dlg.h"
#include "editors/messages/message_text_pane.h"
#include "editors/messages/parsed_rich_edit.h"
#include "editors/setpoints/sp_config_dlg.h"
#include "editors/system_addresses/msg_general_dlg.h"
#include "model/project.h"

namespace kalvo::test {
namespace {

using app::CChildFrame;
using app::CMainFrame;
using app::FindWindow;

// Runs Find in Project against saved projects opened in the real main window, with key presses and
// double-clicks. find() brings the window up and types the text, rows() turns the result list into
// strings that can be compared, and Enter, a double-click or the Go To button then opens an
// editor. The editors are modal, so each test hands its checks to whenModalShown before the action
// that opens the dialog, and the checks end by rejecting it. Two of the tests also require the
// undo stack to be empty after an editor was cancelled.
class FindTest : public StartedAppTest {
  protected:
    // The Find window as Ctrl+F brings it up, `text` typed into its field.
    FindWindow& find(const QString& text) {
        // A window shortcut in Qt fires only while its window is active, so activation has to be
        // complete before Ctrl+F is sent.
        frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame()));
        QTest::keyClick(&frame(), Qt::Key_F, Qt::ControlModifier);
        FindWindow* window = frame().findWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(waitUntil([window] { return QApplication::focusWidget() == &window->field(); }));
        // The field is not cleared first. A caller that uses find() again relies on the field
        // being empty or its old text being selected.
        QTest::keyClicks(&window->field(), text);
        return *window;
    }
    // Reads the displayed text of the top-level rows, in list order. A place in message 3 comes
    // back as {"VyQuad", "003", "Item 1 decimal point address", "N7:0"}.
    static std::vector<QStringList> rows(FindWindow& window) {
        std::vector<QStringList> result;
        const QAbstractItemModel* model = window.results().model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                cells << model->index(row, column).data().toString();
            }
            result.push_back(cells);
        }
        return result;
    }
    // The field `dialog` gives the keyboard to when it is active.
    static QString focusedName(QWidget& dialog) {
        // QWidget::focusWidget() gives the child that last took the focus inside this dialog, even
        // while the dialog is not the active window. With no such child the name is empty and the
        // caller's comparison fails instead of crashing.
        QWidget* focus = dialog.focusWidget();
        return focus ? focus->accessibleName() : QString();
    }
    // A user's double-click: press, release, the second press as a
    // double-click, release.
    static void doubleClick(QAbstractItemView& view, const QModelIndex& index) {
        // visualRect() is in viewport coordinates, which is why the events go to the viewport and
        // not to the view itself.
        const QPoint at = view.visualRect(index).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, view.viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() returns only when the event has been handled, so the release follows
        // whatever the double-click set off.
        QApplication::sendEvent(view.viewport(), &twice);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
    }

};

TEST_F(FindTest, CtrlFShowsEveryPlaceOfAnAddressInAnySpelling) {
    saveTypicalProject(workPath("plant.kvx"), panel_model::VyQuad, "Orvane");
    open(workPath("plant.kvx"));
    FindWindow& window = find("n7:0");
    EXPECT_EQ(rows(window), (std::vector<QStringList>{
                                {"VyQuad", "", "Line 3 register", "N7:0"},
                                {"VyQuad", "", "LED word", "N7:0"},
                                {"VyQuad", "003", "Item 1 decimal point address", "N7:0"},
                            }));
    EXPECT_EQ(window.summary().text(), "3 places found in plant.kvx");

    window.field().clear();
    // The search matches the text as the list shows it. The next test reads the message found by
    // "pump" as "Pump " and three 0xFF bytes, while the row here says "Pump 111", so "pump 1"
    // finds it.
    QTest::keyClicks(&window.field(), "pump 1");
    EXPECT_EQ(rows(window), (std::vector<QStringList>{{"VyQuad", "Local", "Text", "Pump 111"}}));
    EXPECT_EQ(window.summary().text(), "1 place found in plant.kvx");

    window.field().clear();
    QTest::keyClicks(&window.field(), "no such thing");
    EXPECT_TRUE(rows(window).empty());
    EXPECT_EQ(window.summary().text(), "Nothing found in plant.kvx");
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

// Each kind of place opens its own editor, the field focused.
TEST_F(FindTest, APlaceOpensItsEditorThereWithTheFieldFocused) {
    saveTypicalProject(workPath("plant.kvx"), panel_model::VyQuad, "Orvane");
    CChildFrame& child = open(workPath("plant.kvx"));
    struct Case {
        const char* text;
        int row;
        bool enter;  // Enter on the row rather than a double-click
        std::function<void()> expectEditor;
    };
    // Each case names the text to type, the row to open and a function that prepares the checks
    // for the editor expected there. The checks run while that editor is open.
    const Case cases[] = {
        {"n7:0", 2, false,
         [] {
             whenModalShown<editors::CMessageDlg>([](editors::CMessageDlg& dialog) {
                 ASSERT_NE(dialog.pane().message(), nullptr);
                 EXPECT_EQ(dialog.pane().message()->number(), 3);
                 EXPECT_EQ(focusedName(dialog), "Decimal Point PLC Address:");
                 dialog.reject();
             });
         }},
        {"pump", 0, true,
         [] {
             whenModalShown<editors::CMessageDlg>([](editors::CMessageDlg& dialog) {
                 ASSERT_NE(dialog.pane().message(), nullptr);
                 EXPECT_EQ(dialog.pane().message()->text(), "Pump \xFF\xFF\xFF");
                 EXPECT_EQ(dialog.focusWidget(), &dialog.pane().textField());
                 dialog.reject();
             });
         }},
        // N7:1: line 4, the button word, message 3's data item 2.
        {"n7:1", 2, false,
         [] {
             whenModalShown<editors::CMessageDlg>([](editors::CMessageDlg& dialog) {
                 EXPECT_EQ(dialog.pane().message()->number(), 3);
                 EXPECT_EQ(focusedName(dialog), "DATA 2 (CTL + 2) PLC Address:");
                 dialog.reject();
             });
         }},
        {"n7:0", 0, true,
         [] {
             whenModalShown<editors::CMsgGeneralDlg>([](editors::CMsgGeneralDlg& dialog) {
                 EXPECT_EQ(dialog.focusWidget(), dialog.addressField(2).widget());
                 dialog.reject();
             });
         }},
        {"n7:1", 1, false,
         [] {
             whenModalShown<editors::CLedDlg>([](editors::CLedDlg& dialog) {
                 EXPECT_EQ(dialog.focusWidget(), dialog.buttonWordField().widget());
                 dialog.reject();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " row " + std::to_string(c.row));
        FindWindow& window = find(c.text);
        QTreeView& results = window.results();
        // The row must exist before an index is made for it: row 2 needs at least three places.
        ASSERT_GT(results.model()->rowCount(), c.row);
        const QModelIndex index = results.model()->index(c.row, 0);
        // This has to come before the row is opened, because the checks must be waiting when the
        // modal editor appears.
        c.expectEditor();
        if (c.enter) {
            results.setFocus();
            // Enter acts on the current row, so the row is made current first. A double-click
            // carries its own position and needs no such step.
            results.setCurrentIndex(index);
            QTest::keyClick(&results, Qt::Key_Return);
        } else {
            doubleClick(results, index);
        }
        // Closed without a change: no step.
        EXPECT_EQ(child.document().undoStack().count(), 0);
        // Closing the window makes the next round bring it up again with Ctrl+F.
        window.close();
    }
    EXPECT_TRUE(ui_.texts().empty()) << shownTexts(ui_);
}

TEST_F(FindTest, APlaceOnAnotherPortOfTheMultiplexerShowsThatPortFirst) {
    saveMultiPanelProject(workPath("multi.kvx"));
    CChildFrame& child = open(workPath("multi.kvx"));
    auto& screen = *static_cast<editors::CKalvoView*>(child.view()->widget());
    // Starting on port 1 is a precondition: without it, port 3 at the end would not prove a
    // switch.
    ASSERT_EQ(screen.selectedPort(), 1);
    FindWindow& window = find("about");
    ASSERT_EQ(rows(window).size(), 2u);
    EXPECT_EQ(rows(window)[1][0], "Port 3: VyDuo");
    int shownPort = 0;
    whenModalShown<editors::CMessageDlg>([&](editors::CMessageDlg& dialog) {
        // The port is read while the editor is open, which shows that the screen had changed by
        // then and not only after the editor closed. The starting value 0 makes the last check
        // fail if no editor came up.
        shownPort = screen.selectedPort();
        EXPECT_EQ(dialog.pane().message()->text(), "About");
        dialog.reject();
    });
    window.results().setCurrentIndex(window.results().model()->index(1, 0));
    window.findChild<QPushButton*>("goToButton")->click();
    EXPECT_EQ(shownPort, 3);
}

TEST_F(FindTest, ThePlacesFollowTheProjectThroughItsSteps) {
    saveTypicalProject(workPath("plant.kvx"), panel_model::VyQuad, "Orvane");
    CChildFrame& child = open(workPath("plant.kvx"));
    FindWindow& window = find("speed");
    ASSERT_EQ(rows(window).size(), 1u);
    // The answer must be in the queue before deletePanel() is called, since the question is put
    // during that call.
    ui_.queueAnswer(MessageAnswer::Yes);
    static_cast<editors::CKalvoView*>(child.view()->widget())->deletePanel();
    // Nothing is typed again from here on: the same open window has to drop the row after the
    // deletion and show it again after Undo.
    EXPECT_TRUE(rows(window).empty());
    frame().editMenu()->undoAction()->trigger();
    EXPECT_EQ(rows(window).size(), 1u);

    // With no project left there is nothing to search.
    child.close();
    // Closing finishes in the event loop. The return of the welcome window is the sign that the
    // last project is gone.
    ASSERT_TRUE(waitUntil([&] { return frame().welcomeWindow() != nullptr; }));
    EXPECT_TRUE(rows(window).empty());
    EXPECT_EQ(window.summary().text(), "No project is open.");
    EXPECT_FALSE(frame().actions().editFind->isEnabled());
}

TEST_F(FindTest, ADoubleClickInTheAddressDatabaseOpensMessageEditThere) {
    saveTypicalProject(workPath("plant.kvx"), panel_model::VyQuad, "Orvane");
    CChildFrame& child = open(workPath("plant.kvx"));
    int messageShown = 0;
    QString focused;
    whenModalShown<editors::CViewAddressDlg>([&](editors::CViewAddressDlg& view) {
        // The inner checks are prepared once the address view is up and before its double-click,
        // so they meet the second dialog and not the first.
        whenModalShown<editors::CMessageDlg>([&](editors::CMessageDlg& dialog) {
            // -1 means the editor opened without a message, while 0 means it never opened.
            messageShown = dialog.pane().message() ? dialog.pane().message()->number() : -1;
            focused = focusedName(dialog);
            dialog.reject();
        });
        // Row 4 of the table: message 3's data item 3.
        doubleClick(view.table(), view.table().model()->index(4, 0));
    });
    static_cast<editors::CKalvoView*>(child.view()->widget())
        ->findChild<QPushButton*>("addressDatabaseButton")
        ->click();
    EXPECT_EQ(messageShown, 3);
    EXPECT_EQ(focused, "DATA 3 (CTL + 3) PLC Address:");
    EXPECT_EQ(child.document().undoStack().count(), 0);
}

}  // namespace
}  // namespace kalvo::test
