// Undo and Redo of Message edit's list and tree commands: each command is a
// step taken back with Ctrl+Z and made again with Ctrl+Y or Ctrl+Shift+Z
// while the keyboard is in a list or the tree; an edit in progress is
// settled first; the text field keeps its own undo.
#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>
#include <functional>

#include "editors/messages/message_text_pane.h"
#include "editors/messages/message_texts.h"
#include "editors/messages/parsed_rich_edit.h"
#include "message_dialog_fixture.h"

namespace kalvo::editors::test {
namespace {

namespace texts = message_texts;

using Undo = MessageDialogTest;

// Both lists as the user sees them: PLC numbers and texts, tree nodes with
// their depths.
struct Lists {
    std::vector<int> plc;
    std::vector<std::string> plcTexts;
    std::vector<std::string> tree;
    // Compares member by member, so a changed number, text or tree node each makes two snapshots
    // differ.
    bool operator==(const Lists&) const = default;
};

// Lets a failed comparison show both lists in words. One index runs through both vectors, so
// plcTexts needs an entry for each number in plc.
void PrintTo(const Lists& lists, std::ostream* out) {
    for (std::size_t row = 0; row < lists.plc.size(); ++row) {
        *out << lists.plc[row] << ":" << lists.plcTexts[row] << " ";
    }
    *out << "| ";
    for (const std::string& node : lists.tree) *out << node << " ";
}

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
}

TEST_F(Undo, EveryListAndTreeCommandIsTakenBackAndMadeAgainFromTheKeyboard) {
    // Each command with the keyboard in the list or the tree it works on.
    struct Command {
        // Also the name the Undo stack must report for the step, so it doubles as an expected
        // value.
        const char* step;
        // Runs the command and returns the view that the Undo and Redo keys are then pressed in.
        std::function<QAbstractItemView*()> run;
    };
    const Command commands[] = {
        {texts::kStepAddPlc,
         [this] {
             selectPlcRow(0);
             QTest::mouseClick(button(texts::kAddNextPlc), Qt::LeftButton);
             return &dialog().plcList();
         }},
        {texts::kStepInsertPlc,
         [this] {
             selectPlcRow(1);  // 3, after 1: number 2 without asking
             dialog().insertPlcMessage();
             return &dialog().plcList();
         }},
        {texts::kStepDeletePlc,
         [this] {
             selectPlcRow(1);
             // Delete asks for confirmation while the key is handled, so the answer is queued
             // first. The cut commands below queue none.
             ui().queueAnswer(MessageAnswer::Yes);
             press(&dialog().plcList(), Qt::Key_Delete);
             return &dialog().plcList();
         }},
        {texts::kStepCutPlc,
         [this] {
             selectPlcRow(0);
             press(&dialog().plcList(), Qt::Key_X, Qt::ControlModifier);
             return &dialog().plcList();
         }},
        {texts::kStepPastePlc,
         [this] {
             // Copy has to come first to fill the clipboard, but it is no step of its own: the
             // name checked afterwards is that of the paste.
             selectPlcRow(1);
             press(&dialog().plcList(), Qt::Key_C, Qt::ControlModifier);
             press(&dialog().plcList(), Qt::Key_V, Qt::ControlModifier);
             return &dialog().plcList();
         }},
        {texts::kStepAddFolder,
         [this] {
             selectLocal(1);
             dialog().addLocalEntry(true);
             return &dialog().localTree();
         }},
        {texts::kStepInsertLocal,
         [this] {
             selectLocal(2);
             dialog().insertLocalEntry(false);
             return &dialog().localTree();
         }},
        {texts::kStepDeleteLocal,
         [this] {
             selectLocal(1);  // the folder and what it holds
             ui().queueAnswer(MessageAnswer::Yes);
             press(&dialog().localTree(), Qt::Key_Delete);
             return &dialog().localTree();
         }},
        {texts::kStepCutLocal,
         [this] {
             selectLocal(2);
             press(&dialog().localTree(), Qt::Key_X, Qt::ControlModifier);
             return &dialog().localTree();
         }},
        {texts::kStepPasteLocal,
         [this] {
             selectLocal(2);
             press(&dialog().localTree(), Qt::Key_C, Qt::ControlModifier);
             press(&dialog().localTree(), Qt::Key_V, Qt::ControlModifier);
             return &dialog().localTree();
         }},
        {texts::kStepEdit,
         [this] {
             // The row of message 9. Return accepts the typed edit, which is what makes it a step.
             // The list is returned and not the text field, because the field answers Ctrl+Z with
             // its own undo.
             selectPlcRow(2);
             CParsedRichEdit& text = dialog().pane().textField();
             QTest::keyClicks(&text, "!");
             press(&text, Qt::Key_Return);
             return &dialog().plcList();
         }},
    };
    // Takes a copy of the present state at each call. It asks dialog() anew, so it also works for
    // the new dialog of each round.
    const auto lists = [this] {
        Lists shown{plcNumbers(), {}, treeTexts()};
        for (int row = 0; row < dialog().lists().plcCount(); ++row) {
            shown.plcTexts.push_back(dialog().lists().plcAt(row).text());
        }
        return shown;
    };
    // Each command gets a new project and dialog, so its step is not mixed with those of the
    // command before.
    for (const Command& command : commands) {
        // Adds the step's name to failures, as the checks below are the same lines for each
        // command.
        SCOPED_TRACE(command.step);
        project();
        addPlc(1, "one");
        addPlc(3, "three");
        addPlc(9, "nine");
        addLocal(1, true, "Folder");
        addLocal(2, false, "Inside");
        addLocal(1, false, "Last");
        open();
        const Lists before = lists();
        QAbstractItemView* view = command.run();
        const Lists after = lists();
        // A command that changed nothing would make the Undo checks below pass without proving
        // anything, so the round stops here.
        ASSERT_NE(after, before) << shown().size();
        ASSERT_EQ(dialog().commandSteps().undoText(), command.step);

        view->setFocus();
        press(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(lists(), before);
        press(view, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(lists(), after);
        // After the first Redo nothing is left to make again, so the step is taken back once more
        // before the second key combination is tried.
        press(view, Qt::Key_Z, Qt::ControlModifier);
        press(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(lists(), after);
        // OK stores the lists as the last Undo left them.
        press(view, Qt::Key_Z, Qt::ControlModifier);
        dialog().accept();
        // The panel holds local messages too, so the PLC ones are picked out before their numbers
        // are compared with the list from before the command.
        std::vector<int> stored;
        for (const TVyMessage& message : panel().messages()) {
            if (message.isPlcMessage()) stored.push_back(message.number());
        }
        EXPECT_EQ(stored, before.plc);
        ui().clear();
        // The dialog goes before the next round calls project(), since it was opened on the
        // present one.
        dialog_.reset();
    }
}

TEST_F(Undo, ThePopUpMenusNameTheStepsAndTheTextFieldKeepsItsOwnUndo) {
    project();
    addPlc(1, "one");
    addPlc(2, "two");
    open();
    selectPlcRow(1);
    ui().queueAnswer(MessageAnswer::Yes);
    press(&dialog().plcList(), Qt::Key_Delete);
    // The rest relies on this one step: message 2 deleted, nothing taken back yet.
    ASSERT_EQ(plcNumbers(), (std::vector<int>{1}));

    // The list's pop-up menu ends with the two, named after the step.
    dialog().plcList().setFocus();
    press(&dialog().plcList(), Qt::Key_F10, Qt::ShiftModifier);
    // The test runs on while the menu is open, so the menu must be shown without blocking.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    // Guards the access to the last two entries below.
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.value(entries.size() - 2)->text(), "&Undo Delete PLC Message");
    EXPECT_TRUE(entries.value(entries.size() - 2)->isEnabled());
    EXPECT_EQ(entries.back()->text(), "&Redo");
    // Nothing has been taken back so far, so Redo is disabled and carries no step name.
    EXPECT_FALSE(entries.back()->isEnabled());
    // An open pop-up menu would take the keyboard input meant for the text field.
    menu->close();

    // Ctrl+Z in the text field is not the lists' Undo.
    selectPlcRow(0);
    CParsedRichEdit& text = dialog().pane().textField();
    text.setFocus();
    // The field has no typing of its own to undo here. Even then the key must not pass on to the
    // lists, where it would bring message 2 back.
    press(&text, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{1}));
    EXPECT_TRUE(dialog().commandSteps().canUndo());
    // Nor is Redo there.
    dialog().plcList().setFocus();
    // Pressed in the list, the same key does restore message 2, which leaves a step that Redo
    // could make again.
    press(&dialog().plcList(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(plcNumbers(), (std::vector<int>{1, 2}));
    text.setFocus();
    press(&text, Qt::Key_Y, Qt::ControlModifier);
    press(&text, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{1, 2}));
    // The step is still waiting, so neither key combination in the text field reached the lists.
    EXPECT_TRUE(dialog().commandSteps().canRedo());
}

// The stack is followed through its whole life: Add makes the first step, the accepted edit the
// second, and they come off in reverse order.
TEST_F(Undo, AnEditInProgressIsSettledBeforeAStepIsTakenBack) {
    project();
    addPlc(1, "one");
    open();
    QTest::mouseClick(button(texts::kAddNextPlc), Qt::LeftButton);
    ASSERT_EQ(plcNumbers(), (std::vector<int>{1, 2}));
    CParsedRichEdit& text = dialog().pane().textField();
    QTest::keyClicks(&text, "X");
    ASSERT_TRUE(dialog().pane().isPending());

    // No: the edit goes, and that is all this Undo does.
    ui().queueAnswer(MessageAnswer::No);
    dialog().plcList().setFocus();
    press(&dialog().plcList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), (std::vector<std::string>{texts::kSaveEdit}));
    EXPECT_FALSE(dialog().pane().isPending());
    // Message 2 is still there, so the Undo that settled the edit did not go on to take back the
    // Add.
    EXPECT_EQ(plcNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(dialog().lists().plcAt(1).text(), "New");

    // Yes: the edit becomes a step of its own.
    QTest::keyClicks(&text, "Y");
    ui().queueAnswer(MessageAnswer::Yes);
    dialog().plcList().setFocus();
    press(&dialog().plcList(), Qt::Key_Z, Qt::ControlModifier);
    // The text is stored as "NewY" and not yet taken back: this Ctrl+Z, too, went no further than
    // settling the edit.
    EXPECT_EQ(dialog().lists().plcAt(1).text(), "NewY");
    EXPECT_EQ(dialog().commandSteps().undoText(), texts::kStepEdit);

    // With no edit pending, each press now takes back one step: first the text returns to "New",
    // then message 2 goes, and the stack is empty.
    press(&dialog().plcList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dialog().lists().plcAt(1).text(), "New");
    press(&dialog().plcList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{1}));
    EXPECT_FALSE(dialog().commandSteps().canUndo());
}

}  // namespace
}  // namespace kalvo::editors::test
