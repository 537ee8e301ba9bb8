// The Vy-SP Configuration dialog in address form, on the Koyo plug-in:
// opening, choosing a message, the rules of accepting an edit, deleting,
// OK and Cancel.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <optional>

#include "common/settings_store.h"
#include "dialog_fixture.h"
#include "editors/setpoints/setpoint_edit_pane.h"
#include "editors/setpoints/setpoint_preview.h"
#include "read_only_look.h"

namespace kalvo::test {
namespace {

using Column = editors::SetPointTableModel::Column;

// Starts with messages 7 and 3, a selection address and the beeper off. The panel changes on OK
// only, so a test may call open() repeatedly and find these values again until it has stored
// something.
class SetPointDialog : public SetPointDialogTest {
  protected:
    void SetUp() override {
        create(Form::Address);
        // Added before message 3, so that number order in the table is the dialog's work.
        TVyMessage& flow = addSetPoint(*panel, 7, "Flow rate", "V02000", value_kind::BcdDouble);
        flow.dataItem1().options().fixedDecimalPoint = 2;
        TVyMessage& temp = addSetPoint(*panel, 3, "Temp", "V02002", value_kind::BinaryWord);
        // Message 3 is the first to load, so the dialog opens on a read-only message whose range
        // fields are disabled.
        temp.dataItem1().options().accessType = access_type::ReadOnly;
        panel->lineRegisters()[0].setAddressText("V02100");
        panel->lineRegisters()[0].setValueKind(value_kind::BinaryWord);
        panel->setBeeperEnabled(false);
    }
};

TEST_F(SetPointDialog, OpensOnTheMessagesInNumberOrderWithThePanelSettings) {
    open();
    ASSERT_EQ(table().rowCount(), 2);
    // One entry for each column: number, display method, data type, decimal point, value address
    // and decimal point address. The lists must be as long as ColumnCount, because the loop
    // indexes them by column.
    const QStringList first = {"003", "Read only", "Binary/Int 16", "none", "V02002", ""};
    const QStringList second = {"007", "Read/Write", "BCD/Int 32", "Fixed - 2", "V02000", ""};
    for (int column = 0; column < Column::ColumnCount; ++column) {
        EXPECT_EQ(cell(0, column), first[column]) << column;
        EXPECT_EQ(cell(1, column), second[column]) << column;
    }
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "count")->text(), "2");
    EXPECT_TRUE(looksReadOnly(child<QLineEdit>(dialog.get(), "count")));
    EXPECT_TRUE(child<QCheckBox>(dialog.get(), "selectionOption")->isChecked());
    EXPECT_EQ(child<QComboBox>(dialog.get(), "selectionDataType")->currentText(), "Binary");
    EXPECT_EQ(qobject_cast<QLineEdit*>(selectionAddress())->text(), "V02100");
    EXPECT_TRUE(button(dialog.get(), "No")->isChecked());
    // The first message is ready for editing.
    EXPECT_EQ(numberList()->currentText(), "003");
    EXPECT_EQ(text()->text(), "Temp");
    EXPECT_FALSE(minimum()->isEnabled()) << "read only: no range";
    EXPECT_EQ(dialog->windowTitle(), "Vy-SP Configuration");
}

TEST_F(SetPointDialog, SelectRefusesNumbersOutsideTheRange) {
    open();
    // One below the range, one above it, and no number at all.
    for (const char* typed : {"0", "257", ""}) {
        SCOPED_TRACE(typed);
        // Each round must see its own message only, since texts() is compared as a whole list.
        bench.ui.clear();
        select(typed);
        EXPECT_EQ(bench.ui.texts(), std::vector<std::string>{"Error M004: Invalid Message Number"});
        EXPECT_EQ(bench.ui.messages().front().icon, MessageIcon::Stop);
        EXPECT_EQ(focused(), numberList());
        EXPECT_EQ(text()->text(), "Temp") << "the loaded message stays";
    }
}

TEST_F(SetPointDialog, SelectLoadsAMessageOrClearsTheFieldsForANewNumber) {
    open();
    select("7");
    EXPECT_EQ(text()->text(), "Flow rate");
    EXPECT_EQ(dataType()->currentText(), "BCD/Int 32");
    EXPECT_EQ(decimalPoint()->currentText(), "Fixed - 2");
    // The range 10 to 500 is what addSetPoint stores for every message.
    EXPECT_EQ(minimum()->text(), "10");
    EXPECT_EQ(maximum()->text(), "500");
    EXPECT_EQ(qobject_cast<QLineEdit*>(valueAddress())->text(), "V02000");

    // No message 12 exists, so the fields return to the defaults: no text, the first data type and
    // that type's top value 9999 as the maximum.
    select("12");
    EXPECT_EQ(numberList()->currentText(), "012");
    EXPECT_EQ(text()->text(), "");
    EXPECT_EQ(dataType()->currentText(), "BCD/Int 16");
    EXPECT_EQ(maximum()->text(), "9999");
    EXPECT_EQ(qobject_cast<QLineEdit*>(valueAddress())->text(), "");
    // Message 7 was loaded but not edited, so leaving it raises no question.
    EXPECT_TRUE(bench.ui.texts().empty());

    // Enter in the number list selects as well, without closing the dialog.
    typeInto(numberList()->lineEdit(), "7");
    QTest::keyClick(numberList()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(text()->text(), "Flow rate");
    // Return usually presses a dialog's default button. Here the number list has to keep the key
    // for itself.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SetPointDialog, APendingEditIsSavedDiscardedOrKeptBeforeAnotherNumberLoads) {
    struct Case {
        MessageAnswer answer;
        QString storedText;  // message 3 afterwards
        QString shownText;   // in the field afterwards
    };
    const Case cases[] = {
        {MessageAnswer::Yes, "Temp C", "Flow rate"},
        {MessageAnswer::No, "Temp", "Flow rate"},
        {MessageAnswer::Cancel, "Temp", "Temp C"},
    };
    // Each round opens the dialog afresh from the panel. The "Temp C" saved in the first round
    // went only into that dialog's table, so the later rounds start from "Temp" again.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        open();
        QTest::keyClicks(text(), " C");
        // The answer has to be queued first, because the question comes up inside select().
        bench.ui.queueAnswer(c.answer);
        select("7");
        ASSERT_EQ(bench.ui.texts(),
                  std::vector<std::string>{
                      "You have made changes to the current message. Do you want to save them?"});
        EXPECT_EQ(bench.ui.messages().front().buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(table().find(3)->text(), c.storedText.toStdString());
        EXPECT_EQ(text()->text(), c.shownText);
        // Cancel also takes back the typed number: the list shows 003 again, matching the edit
        // that is still in the fields.
        if (c.answer == MessageAnswer::Cancel) {
            EXPECT_EQ(numberList()->currentText(), "003");
        }
    }
}

TEST_F(SetPointDialog, ChoosingADataTypeSetsTheMaximumToItsTopValue) {
    open();
    select("12");
    // Starts with row 3 because a new message already stands on row 0 with 9999; choosing row 0
    // later is then a real change. Both 32-bit types stop at 99999999, the most that eight digits
    // can show, while 16-bit binary reaches its full 65535.
    const std::pair<int, QString> tops[] = {
        {3, "99999999"}, {0, "9999"}, {2, "65535"}, {1, "99999999"}};
    for (const auto& [row, top] : tops) {
        chooseRow(dataType(), row);
        EXPECT_EQ(maximum()->text(), top) << row;
    }
}

TEST_F(SetPointDialog, DisplayMethodAndDecimalPointEnableTheirFields) {
    open();
    select("12");
    // A new message starts as read/write, so its range can be edited, and without a variable
    // decimal point, so that address is disabled.
    EXPECT_TRUE(minimum()->isEnabled());
    EXPECT_FALSE(decimalPointAddress()->isEnabled());
    chooseText(displayMethod(), "Read only");
    EXPECT_FALSE(minimum()->isEnabled());
    EXPECT_FALSE(maximum()->isEnabled());
    chooseText(decimalPoint(), "Variable");
    // The display method has no say here: the point's address is enabled although the message is
    // read only.
    EXPECT_TRUE(decimalPointAddress()->isEnabled());
    chooseText(decimalPoint(), "Fixed - 7");
    EXPECT_FALSE(decimalPointAddress()->isEnabled());
    // Nine entries: "none" in row 0, "Fixed - 1" to "Fixed - 7" in the rows of the same number,
    // and "Variable" in row 8.
    EXPECT_EQ(decimalPoint()->count(), 9);
}

TEST_F(SetPointDialog, AcceptRefusesWithTheFirstFailureAndFocusesItsField) {
    // One refused edit. The two rows are positions in their lists, and focusedField is the object
    // name of the field that must have the focus afterwards.
    struct Case {
        const char* name;
        int dataTypeRow;
        QString minimum, maximum, address;
        int decimalPointRow;
        QString decimalPointAddress;
        std::vector<std::string> texts;
        const char* focusedField;
    };
    // The minimum may run from 0 to the type's top value, the maximum from the entered minimum to
    // that top. So 50 and 40 are refused with "between 50 and 9999". In the first case both
    // numbers are above 9999, but only the minimum is reported, since checking stops at the first
    // failure.
    const Case cases[] = {
        {"minimum above top",
         0,
         "10000",
         "20000",
         "V2000",
         0,
         "",
         {"Please enter a number between 0 and 9999"},
         "minimum"},
        {"maximum below minimum",
         0,
         "50",
         "40",
         "V2000",
         0,
         "",
         {"Please enter a number between 50 and 9999"},
         "maximum"},
        {"maximum above Binary/Int 16",
         2,
         "0",
         "70000",
         "V2000",
         0,
         "",
         {"Please enter a number between 0 and 65535"},
         "maximum"},
        {"empty maximum",
         0,
         "0",
         "",
         "V2000",
         0,
         "",
         {"Please enter a number between 0 and 9999"},
         "maximum"},
        {"address the plug-in refuses",
         0,
         "0",
         "100",
         "V400",
         0,
         "",
         {"Error T02_3:  Invalid Address."},
         "valueAddress"},
        {"variable point address refused",
         0,
         "0",
         "100",
         "V2000",
         8,
         "V400",
         {"Error T02_3:  Invalid Address."},
         "decimalPointAddress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        select("12");
        // The data type has to be chosen before the limits are typed, because choosing one
        // overwrites the maximum with its top value.
        chooseRow(dataType(), c.dataTypeRow);
        typeInto(minimum(), c.minimum);
        typeInto(maximum(), c.maximum);
        typeAddress(valueAddress(), c.address);
        chooseRow(decimalPoint(), c.decimalPointRow);
        // The address field takes input only with "Variable" chosen, which is the last case; the
        // others leave it alone.
        if (decimalPointAddress()->isEnabled())
            typeAddress(decimalPointAddress(), c.decimalPointAddress);
        // Drops anything reported while the fields were being filled, so the comparison covers
        // Accept alone.
        bench.ui.clear();
        pressAccept();
        EXPECT_EQ(bench.ui.texts(), c.texts);
        EXPECT_EQ(focused()->objectName(), c.focusedField);
        EXPECT_EQ(table().rowCount(), 2) << "nothing added";
        // Neither the count nor the number itself may show a trace of the refused edit.
        EXPECT_EQ(table().find(12), nullptr);
    }
}

TEST_F(SetPointDialog, AcceptStoresEveryFieldWithTheTypeCodeOfItsListRow) {
    // One accepted edit: the list rows chosen and the values they must be stored as.
    struct Case {
        int dataTypeRow;
        std::int32_t valueKind;
        int decimalPointRow;
        std::uint16_t fixedPlaces;
        bool variable;
        const char* decimalPointColumn;
    };
    // The type's row is not its stored code: rows 0, 1, 2 and 3 store 0, 2, 1 and 3, so the middle
    // two are swapped. A fixed place count of 65535 stands for no fixed point and is stored for
    // "Variable" as well as for "none".
    const Case cases[] = {
        {0, 0, 0, 65535, false, "none"},
        {1, 2, 3, 3, false, "Fixed - 3"},
        {2, 1, 7, 7, false, "Fixed - 7"},
        {3, 3, 8, 65535, true, "Variable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataTypeRow);
        open();
        select("5");
        QTest::keyClicks(text(), "Pressure");
        chooseRow(dataType(), c.dataTypeRow);
        typeInto(minimum(), "5");
        typeInto(maximum(), "1500");
        // Typed in lower case and without the leading zero, to show below that the plug-in's form
        // V02004 is stored instead of the typed text.
        typeAddress(valueAddress(), "v2004");
        chooseRow(decimalPoint(), c.decimalPointRow);
        if (c.variable) typeAddress(decimalPointAddress(), "v2006");
        pressAccept();
        // Stops here on a refusal, so the checks below do not report the consequences one by one.
        ASSERT_EQ(bench.ui.texts(), std::vector<std::string>{});

        const TVyMessage* stored = table().find(5);
        ASSERT_NE(stored, nullptr);
        const TVyReadWriteTag& item = stored->dataItem1();
        EXPECT_EQ(stored->text(), "Pressure");
        EXPECT_TRUE(stored->isPlcMessage());
        EXPECT_TRUE(stored->setPointValue());
        EXPECT_EQ(item.address(), "V02004") << "the plug-in's normal form";
        EXPECT_EQ(item.tagName(), "");
        EXPECT_EQ(item.valueKind(), c.valueKind);
        EXPECT_TRUE(item.options().rangeGiven);
        EXPECT_EQ(item.options().lowerLimit, 5);
        EXPECT_EQ(item.options().upperLimit, 1500);
        EXPECT_EQ(item.options().accessType, access_type::ReadWrite);
        EXPECT_EQ(item.options().fixedDecimalPoint, c.fixedPlaces);
        EXPECT_EQ(item.options().plcControlledDecimalPoint, c.variable);
        // Without a variable point the address is stored empty.
        EXPECT_EQ(item.decimalPointAddress().address(), c.variable ? "V02006" : "");
        const int row = table().rowOf(5);
        EXPECT_EQ(row, 1) << "between 3 and 7";
        EXPECT_EQ(cell(row, Column::DecimalPointColumn), c.decimalPointColumn);
        EXPECT_EQ(cell(row, Column::DecimalPointAddressColumn), c.variable ? "V02006" : "");
        // The dialog opens with two messages in every round, as accepting does not touch the
        // panel. The count is therefore 3 each time.
        EXPECT_EQ(child<QLineEdit>(dialog.get(), "count")->text(), "3");
    }
}

TEST_F(SetPointDialog, AcceptReplacesTheMessageOfTheTypedNumber) {
    open();
    select("7");
    // Replaces the whole text, where keyClicks alone would add to "Flow rate".
    typeInto(text(), "Flow");
    chooseText(displayMethod(), "Read only");
    pressAccept();
    // Number 7 exists, so its row is overwritten and the count stays at two.
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(table().find(7)->text(), "Flow");
    EXPECT_EQ(cell(1, Column::DisplayMethodColumn), "Read only");
    // The decimal point was not touched in this edit. It went from the message into the fields and
    // back without loss.
    EXPECT_EQ(table().find(7)->dataItem1().options().fixedDecimalPoint, 2) << "kept";
}

TEST_F(SetPointDialog, DeleteAsksAndRemovesOnlyTheSelectedRow) {
    open();
    // The pointer serves the whole test, since the dialog is opened only once here.
    QAbstractButton* remove = button(dialog.get(), "&Delete\nMessage");
    dialog->table()->clearSelection();
    EXPECT_FALSE(remove->isEnabled()) << "nothing to delete";

    dialog->table()->selectRow(1);
    // With No the row stays, so the second attempt below works on the same selected message 7.
    bench.ui.queueAnswer(MessageAnswer::No);
    remove->click();
    ASSERT_EQ(bench.ui.texts(), std::vector<std::string>{"Delete current message?"});
    EXPECT_EQ(bench.ui.messages().front().icon, MessageIcon::Exclamation);
    EXPECT_EQ(bench.ui.messages().front().buttons, MessageButtons::YesNo);
    EXPECT_EQ(table().rowCount(), 2);

    // The Delete key in the table does the same.
    bench.ui.queueAnswer(MessageAnswer::Yes);
    dialog->table()->setFocus();
    QTest::keyClick(dialog->table(), Qt::Key_Delete);
    // An ASSERT, because the next line reads row 0 and needs one to be left.
    ASSERT_EQ(table().rowCount(), 1);
    EXPECT_EQ(cell(0, Column::NumberColumn), "003");
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "count")->text(), "1");
    // Deleting works on the dialog's own list; both messages are still on the panel.
    EXPECT_EQ(panel->messages().size(), 2u) << "the panel changes on OK only";
}

TEST_F(SetPointDialog, OkStoresTheSortedListTheStartNumberBeeperAndChangedFlag) {
    open();
    // Number 1 is below both existing ones, so the message has to come first in the stored list
    // and become the start number.
    select("1");
    QTest::keyClicks(text(), "Level");
    typeAddress(valueAddress(), "V2010");
    // SetUp switched the beeper off, so this is a real change.
    button(dialog.get(), "Yes")->click();
    button(dialog.get(), "OK")->click();  // the pending edit is accepted first
    EXPECT_EQ(bench.ui.texts(), std::vector<std::string>{});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(panel->messages().size(), 3u);
    EXPECT_EQ(panel->messages()[0].number(), 1);
    EXPECT_EQ(panel->messages()[0].dataItem1().address(), "V02010");
    EXPECT_EQ(panel->messages()[1].number(), 3);
    EXPECT_EQ(panel->messages()[2].number(), 7);
    // Compares addresses: the stored message must refer to this very panel object, not merely to
    // an equal one.
    EXPECT_EQ(&panel->messages()[0].panel(), panel);
    EXPECT_EQ(panel->firstLocalMessageNumber(), 1);
    EXPECT_TRUE(panel->beeperEnabled());
    EXPECT_TRUE(project->isChanged());
}

TEST_F(SetPointDialog, OkWithoutMessagesSetsStartNumberZero) {
    panel->messages().clear();
    // A value other than 0 beforehand, so that the 0 checked below can only come from OK.
    panel->setFirstLocalMessageNumber(5);
    open();
    button(dialog.get(), "OK")->click();
    EXPECT_EQ(panel->firstLocalMessageNumber(), 0);
}

TEST_F(SetPointDialog, OkWithTheSelectionOptionOffRemovesTheStoredAddress) {
    open();
    // The option starts on, because SetUp stored an address. This click turns it off and disables
    // the field.
    child<QCheckBox>(dialog.get(), "selectionOption")->click();
    EXPECT_FALSE(selectionAddress()->isEnabled());
    button(dialog.get(), "OK")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The field still held V02100 when it was disabled, so OK goes by the option and not by the
    // field's text.
    EXPECT_EQ(panel->lineRegisters()[0].address(), "");
}

TEST_F(SetPointDialog, OkRefusesASelectionAddressThePlugInRejectsAndStoresNothing) {
    open();
    // The first half stores a valid selection address together with an edit. The second half uses
    // both as the state that must survive a refusal.
    select("7");
    typeInto(text(), "Changed");
    typeAddress(selectionAddress(), "V0");  // an input register: read only is fine
    chooseText(child<QComboBox>(dialog.get(), "selectionDataType"), "BCD");
    button(dialog.get(), "OK")->click();
    EXPECT_EQ(panel->lineRegisters()[0].address(), "V00000");
    // SetUp stored BinaryWord, so the changed kind comes from the list.
    EXPECT_EQ(panel->lineRegisters()[0].valueKind(), value_kind::BcdWord);

    open();
    // The address is spoiled first and message 3 is edited afterwards, so that OK meets a bad
    // address and a pending edit at once.
    typeAddress(selectionAddress(), "V400");
    select("3");
    typeInto(text(), "Edited");
    button(dialog.get(), "OK")->click();
    EXPECT_EQ(bench.ui.texts(), std::vector<std::string>{"Error T02_3:  Invalid Address."});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(focused(), selectionAddress());
    // One refused field holds back everything: the pending text does not reach the panel either,
    // and the earlier V00000 stays.
    EXPECT_EQ(panel->messages()[0].text(), "Temp") << "message 3 as it was";
    EXPECT_EQ(panel->messages()[1].text(), "Changed");
    EXPECT_EQ(panel->lineRegisters()[0].address(), "V00000");
    // After the refusal the edit of message 3 can still be accepted.
    EXPECT_TRUE(button(dialog.get(), "&Accept Current Edit")->isEnabled());
}

TEST_F(SetPointDialog, CancelAsksOnlyWhenSomethingChanged) {
    // One way of leaving the dialog. The change gets the fixture itself, so it can reach the
    // dialog opened for its round; `stored` is compared with the project's changed flag.
    struct Case {
        const char* name;
        std::function<void(SetPointDialog&)> change;
        std::optional<MessageAnswer> answer;  // none: no question
        bool closes;
        bool stored;
    };
    const auto editText = [](SetPointDialog& t) { QTest::keyClicks(t.text(), "!"); };
    const auto beeper = [](SetPointDialog& t) { button(t.dialog.get(), "Yes")->click(); };
    const auto removeRow = [](SetPointDialog& t) {
        // Answers the question that deleting asks. The clear() at the end removes that question
        // from the record, so only the one about closing is compared later.
        t.bench.ui.queueAnswer(MessageAnswer::Yes);
        t.dialog->table()->selectRow(0);
        button(t.dialog.get(), "&Delete\nMessage")->click();
        t.bench.ui.clear();
    };
    // The rounds share one panel, which keeps what a Yes stored. The beeper case therefore works
    // only once: after it the beeper is on, and clicking "Yes" again would change nothing.
    const Case cases[] = {
        {"nothing", [](SetPointDialog&) {}, std::nullopt, true, false},
        {"pending edit, Yes", editText, MessageAnswer::Yes, true, true},
        {"pending edit, No", editText, MessageAnswer::No, true, false},
        {"pending edit, Cancel", editText, MessageAnswer::Cancel, false, false},
        {"beeper, Yes", beeper, MessageAnswer::Yes, true, true},
        {"deleted row, No", removeRow, MessageAnswer::No, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier round answered with Yes leaves the flag set, which would make this round look
        // stored.
        project->setChanged(false);
        open();
        c.change(*this);
        // Queued after the change, since deleting a row uses up an answer and then clears the
        // record.
        if (c.answer) bench.ui.queueAnswer(*c.answer);
        // Escape takes the dialog's Cancel route.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        if (c.answer) {
            EXPECT_EQ(bench.ui.texts(), std::vector<std::string>{
                                            "Do you want to save the changes made to Messages?"});
            EXPECT_EQ(bench.ui.messages().front().buttons, MessageButtons::YesNoCancel);
        } else {
            EXPECT_TRUE(bench.ui.texts().empty());
        }
        EXPECT_EQ(!dialog->isVisible(), c.closes);
        EXPECT_EQ(project->isChanged(), c.stored);
        // Two in every round: a saved text edit replaces message 3, and the deleted row is
        // answered with No.
        EXPECT_EQ(panel->messages().size(), 2u);
    }
}

TEST_F(SetPointDialog, ColumnWidthsAreRememberedUnderSPListCtrl) {
    // Zero counts as no stored width: a hidden column comes back.
    for (int column = 0; column < Column::ColumnCount; ++column)
        UserSettings().setInteger("SPListCtrl", "Width " + std::to_string(column), 0);
    open();
    QHeaderView* header = dialog->table()->horizontalHeader();
    // With all stored widths at zero, the columns must get usable default widths.
    EXPECT_GE(header->sectionSize(1), 100);
    EXPECT_GE(header->sectionSize(2), header->sectionSizeHint(2)) << "its heading fits";
    header->resizeSection(0, 140);
    button(dialog.get(), "OK")->click();
    // The width is written when the dialog closes with OK. The fallback 0 differs from 140, so a
    // missing entry fails the check.
    EXPECT_EQ(UserSettings().integer("SPListCtrl", "Width 0", 0), 140);
    // Column 1 was not resized, yet its width is stored as well.
    EXPECT_EQ(UserSettings().integer("SPListCtrl", "Width 1", 0), header->sectionSize(1));

    open();
    EXPECT_EQ(dialog->table()->horizontalHeader()->sectionSize(0), 140);
}

TEST_F(SetPointDialog, ThePreviewFollowsEveryKeystroke) {
    open();
    select("12");
    // The preview belongs to the edit pane of this dialog, so the pointer is good until the next
    // open().
    const editors::SetPointPreview* preview = dialog->editPane()->preview();
    QTest::keyClicks(text(), "Oven");
    EXPECT_EQ(preview->content().lines, std::vector<std::string>{"Oven"});
    typeInto(maximum(), "1234");
    // The sample value is the maximum, so the preview shows the widest number the user can enter.
    EXPECT_EQ(preview->content().setPointValue, "1234");
    chooseText(decimalPoint(), "Fixed - 2");
    EXPECT_EQ(preview->content().setPointValue, "12.34");
    chooseText(dataType(), "Binary/Int 32");
    // Two effects together: the new type sets the maximum to 99999999, and the two fixed places
    // chosen before remain, which gives 999999.99.
    EXPECT_EQ(preview->content().setPointValue, "999999.99");
    EXPECT_EQ(child<QLabel>(dialog.get(), "length")->text(), "4");
}

TEST_F(SetPointDialog, TheTextTakesSixteenCharactersAndNoMarkerBytes) {
    open();
    select("12");
    // The blank after \xFF is needed, as a hex digit in its place would be read as part of the
    // escape.
    QTest::keyClicks(text(), QString::fromLatin1("Temperature\xFF zone 1 2"));
    // "Temperature" has 11 characters and " zone" has 5, which makes 16. The 0xFF between them is
    // dropped without using up a place, and the rest, " 1 2", no longer fits.
    EXPECT_EQ(text()->text(), "Temperature zone") << "16 characters, no 0xFF";
    EXPECT_EQ(child<QLabel>(dialog.get(), "length")->text(), "16");
}

}  // namespace
}  // namespace kalvo::test
