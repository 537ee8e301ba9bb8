// Cut, copy and paste of set-point messages through the "Kalvo-SP" clipboard
// format, with the table's keys and its pop-up menu.
#include "editors/setpoints/setpoint_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "dialog_fixture.h"
#include "editors/widgets/clipboard_format.h"

namespace kalvo::test {
namespace {

// Starts each test with messages 7 and 8 on the panel, shown as rows 0 and 1. Tests that need
// other contents change the panel before open(), because the dialog takes its rows from there.
class SetPointClipboard : public SetPointDialogTest {
  protected:
    void SetUp() override {
        create(Form::Address);
        TVyMessage& flow = addSetPoint(*panel, 7, "Flow rate", "V02000", value_kind::BcdDouble);
        flow.dataItem1().options().fixedDecimalPoint = 2;
        addSetPoint(*panel, 8, "Level", "V02002");
        // The clipboard outlives a single test. Without this a message copied by an earlier test
        // could be pasted here and hide a copy that did nothing.
        QGuiApplication::clipboard()->clear();
    }
    // Sends the platform's own key for the action. The table needs the focus first, as the same
    // keys in a text field would act on that field's text.
    void key(QKeySequence::StandardKey which) {
        const QKeySequence sequence(which);
        dialog->table()->setFocus();
        QTest::keySequence(dialog->table(), sequence);
    }
};

TEST_F(SetPointClipboard, CopyPutsTheMessageInTheProjectFileFormUnderKalvoSP) {
    open();
    dialog->table()->selectRow(0);
    key(QKeySequence::Copy);
    const std::optional<QByteArray> data = editors::clipboardData("Kalvo-SP");
    ASSERT_TRUE(data);
    std::string expected;
    // The expected bytes come from the panel's own message 7, which is also row 0 of the table.
    // The form is therefore compared with what the model writes, not with a literal.
    panel->messages()[0].appendTextForm(expected);
    expected.push_back('\0');  // as every copy of the program ends a clipboard message
    // toStdString() takes the whole array, embedded zero bytes included, so the closing zero byte
    // is compared too.
    EXPECT_EQ(data->toStdString(), expected);
    EXPECT_EQ(table().rowCount(), 2);
}

TEST_F(SetPointClipboard, PasteNumbersAboveTheSelectedRowAndKeepsEverySetting) {
    open();
    dialog->table()->selectRow(0);
    key(QKeySequence::Copy);
    // The search starts above the selected row's number: row 0 is message 7, 8 is in use, so the
    // copy becomes 9.
    key(QKeySequence::Paste);  // 8 is taken: 9
    ASSERT_EQ(table().rowCount(), 3);
    const TVyMessage* pasted = table().find(9);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->text(), "Flow rate");
    EXPECT_EQ(pasted->dataItem1().address(), "V02000");
    EXPECT_EQ(pasted->dataItem1().valueKind(), value_kind::BcdDouble);
    EXPECT_EQ(pasted->dataItem1().options().fixedDecimalPoint, 2);
    EXPECT_TRUE(pasted->isPlcMessage());
    // Rows follow the numbers 7, 8 and 9, so the pasted message is the third row.
    EXPECT_EQ(dialog->table()->currentIndex().row(), 2) << "the new row is selected";
    EXPECT_TRUE(bench.ui.texts().empty());
}

TEST_F(SetPointClipboard, CutRemovesAndPasteIntoAnEmptyTableGivesNumberOne) {
    // Takes message 8 away before the dialog opens, so that cutting the one remaining row leaves
    // an empty table.
    panel->messages().pop_back();
    open();
    dialog->table()->selectRow(0);
    key(QKeySequence::Cut);
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_TRUE(bench.ui.texts().empty()) << "cut does not ask";
    key(QKeySequence::Paste);
    ASSERT_EQ(table().rowCount(), 1);
    // The message was number 7 when it was cut. A paste does not bring the old number back: an
    // empty table starts again at 1.
    EXPECT_EQ(cell(0, 0), "001");
}

TEST_F(SetPointClipboard, PastingPastNumber256IsRefusedWithM003) {
    // Turns message 8 into 256, the highest number allowed, so no number is left above the
    // selected row.
    panel->messages().back().setNumber(256);
    open();
    dialog->table()->selectRow(1);
    key(QKeySequence::Copy);
    key(QKeySequence::Paste);
    EXPECT_EQ(bench.ui.texts(),
              std::vector<std::string>{
                  "Error M003: Cannot add a message with message number greater than 256."});
    // A refused paste leaves the table as it was.
    EXPECT_EQ(table().rowCount(), 2);
}

TEST_F(SetPointClipboard, APastedAddressThePlcRejectsIsClearedAndTheRestKept) {
    // Built against the panel but not added to its messages, so it reaches the dialog through the
    // clipboard only.
    TVyMessage foreign(*panel);
    foreign.setNumber(3);
    foreign.setText("Foreign");
    foreign.setSetPointValue(true);
    foreign.setPlcMessage(true);
    foreign.dataItem1().setAddressText("N7:0");  // another PLC's address
    foreign.dataItem1().options().plcControlledDecimalPoint = true;
    // This address is valid but not in the plug-in's normal form. The last check expects V02006,
    // so accepted addresses are rewritten on paste while the refused one is emptied.
    foreign.dataItem1().decimalPointAddress().setAddressText("V2006");
    foreign.dataItem1().options().upperLimit = 77;
    foreign.dataItem1().options().rangeGiven = true;
    // Goes straight to the clipboard without the dialog, and has to come after SetUp, which
    // empties it.
    editors::copySetPoint(foreign);
    open();
    // Without a selected row the number is taken above the highest one: 8 is the highest, so the
    // message becomes 9 although its own number 3 is free.
    dialog->table()->clearSelection();
    key(QKeySequence::Paste);
    const TVyMessage* pasted = table().find(9);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->text(), "Foreign");
    EXPECT_EQ(pasted->dataItem1().address(), "");
    EXPECT_EQ(pasted->dataItem1().options().upperLimit, 77);
    EXPECT_EQ(pasted->dataItem1().decimalPointAddress().address(), "V02006");
}

TEST_F(SetPointClipboard, TheMenuGreysCutCopyWithoutARowAndPasteWithoutOurFormat) {
    open();
    struct Seen {
        bool cut, copy, paste;
    };
    // Holds one record for each opening of the menu, in order: first without a row or a usable
    // format, then with both.
    std::vector<Seen> seen;
    const auto openMenu = [&] {
        // The menu runs its own loop: read it and close it from inside.
        QTimer reader;
        reader.setSingleShot(true);
        QObject::connect(&reader, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->objectName(), "SP");
            const auto actions = menu->actions();
            ASSERT_EQ(actions.size(), 3);
            EXPECT_EQ(actions[0]->text(), "&Cut");
            EXPECT_EQ(actions[1]->text(), "C&opy");
            EXPECT_EQ(actions[2]->text(), "&Paste");
            seen.push_back(
                {actions[0]->isEnabled(), actions[1]->isEnabled(), actions[2]->isEnabled()});
            menu->close();
        });
        // Has to be started before the request is sent, since sendEvent() returns only when the
        // menu has closed. Started afterwards, the reader would find no menu.
        reader.start(0);
        // What the Menu key or Shift+F10 sends to the focused table.
        dialog->table()->setFocus();
        const QPoint inside(10, 10);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, inside,
                                  dialog->table()->viewport()->mapToGlobal(inside), Qt::NoModifier);
        QApplication::sendEvent(dialog->table()->viewport(), &request);
    };
    dialog->table()->clearSelection();
    // Clipboard contents of another format must not enable Paste. An empty clipboard would not
    // show that.
    QGuiApplication::clipboard()->setText("plain text is not a message");
    openMenu();
    dialog->table()->selectRow(0);
    key(QKeySequence::Copy);
    openMenu();
    // A failed ASSERT in the reader leaves only that handler, not the test. Checking the count
    // first keeps seen[0] and seen[1] within the vector.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].cut);
    EXPECT_FALSE(seen[0].copy);
    EXPECT_FALSE(seen[0].paste);
    EXPECT_TRUE(seen[1].cut);
    EXPECT_TRUE(seen[1].copy);
    EXPECT_TRUE(seen[1].paste);
}

}  // namespace
}  // namespace kalvo::test
