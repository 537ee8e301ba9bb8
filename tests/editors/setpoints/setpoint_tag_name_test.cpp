// The tag-name form: a Korvo project with its map file. Every address is
// picked by name from the set-point map (tag types 5 and 7) and stored with
// the map's text unchanged.
#include <QCheckBox>
#include <QTest>

#include "dialog_fixture.h"

namespace kalvo::test {
namespace {

// Works on a project whose panel starts without messages, so every row in these tests comes from
// an accepted edit.
class SetPointTagNames : public SetPointDialogTest {
  protected:
    void SetUp() override { create(Form::TagName); }
    // Gives null when the field is not a combo box, which is how a test notices that the dialog
    // was built in the wrong form.
    QComboBox* list(QWidget* field) const { return qobject_cast<QComboBox*>(field); }
};

TEST_F(SetPointTagNames, TheListsOfferTheSetPointMapWithABlankEntryFirst) {
    open();
    // All three address fields must offer the same names, in alphabetical order after the blank
    // one.
    for (QWidget* field : {valueAddress(), decimalPointAddress(), selectionAddress()}) {
        QComboBox* names = list(field);
        ASSERT_NE(names, nullptr) << "a tag-name list, not a text field";
        QStringList entries;
        for (int i = 0; i < names->count(); ++i) entries << names->itemText(i);
        EXPECT_EQ(entries, (QStringList{"", "Bad_Index", "Line_Speed", "Oven_Temp", "Recipe_No",
                                        "Speed_Decimals"}))
            << "type 7 names belong to the set-point map";
    }
}

TEST_F(SetPointTagNames, AcceptStoresTheNameAndTheMapsAddressUnchanged) {
    open();
    select("4");
    QTest::keyClicks(text(), "Line speed");
    chooseText(list(valueAddress()), "Line_Speed");
    // Must come before the next line: the decimal point's address list is disabled until
    // "Variable" is chosen, and a disabled list takes no keys.
    chooseText(decimalPoint(), "Variable");
    chooseText(list(decimalPointAddress()), "Speed_Decimals");
    pressAccept();
    ASSERT_EQ(bench.ui.texts(), std::vector<std::string>{});
    const TVyMessage* stored = table().find(4);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->dataItem1().tagName(), "Line_Speed");
    // Unlike address form, where a typed v2004 is stored as V02004, a picked tag keeps the map's
    // text character for character.
    EXPECT_EQ(stored->dataItem1().address(), "D,7,9,0") << "not the plug-in's 0-N9";
    EXPECT_EQ(stored->dataItem1().decimalPointAddress().tagName(), "Speed_Decimals");
    EXPECT_EQ(stored->dataItem1().decimalPointAddress().address(), "D,5,20,0");
    // The table names the tags as the fields above do, the map's addresses
    // in the tool tips.
    const struct {
        int column;
        const char* shown;
        const char* tip;
    } columns[] = {
        {editors::SetPointTableModel::ValueAddressColumn, "Line_Speed", "D,7,9,0"},
        {editors::SetPointTableModel::DecimalPointAddressColumn, "Speed_Decimals", "D,5,20,0"}};
    // Checks both halves of an address in one cell: the tag name as its text, the map's address as
    // its tool tip.
    for (const auto& column : columns) {
        EXPECT_EQ(cell(0, column.column), column.shown);
        EXPECT_EQ(table().index(0, column.column).data(Qt::ToolTipRole).toString(), column.tip);
    }

    // Loading it again selects the names.
    select("5");
    // Number 5 is unused, so selecting it has just emptied the fields. The names seen after this
    // line therefore come from the stored message, not from what was chosen before.
    select("4");
    EXPECT_EQ(list(valueAddress())->currentText(), "Line_Speed");
    EXPECT_EQ(list(decimalPointAddress())->currentText(), "Speed_Decimals");
}

TEST_F(SetPointTagNames, AMapAddressThePlugInRejectsKeepsTheDialogOnThatField) {
    open();
    select("4");
    // The map lists this name, so it can be picked like the others. Its index 2048 is refused only
    // when the edit is accepted.
    chooseText(list(valueAddress()), "Bad_Index");
    pressAccept();
    ASSERT_FALSE(bench.ui.texts().empty());
    EXPECT_EQ(bench.ui.texts().front(), "Error T02_3:  Invalid Address (Invalid Korvo Index).");
    EXPECT_EQ(focused(), valueAddress());
    // The refused edit adds no row.
    EXPECT_EQ(table().rowCount(), 0);
}

TEST_F(SetPointTagNames, TheSelectionAddressIsPickedByNameAndTheBlankEntryEmptiesIt) {
    open();
    // No selection address is stored yet, so the option starts off. This click turns it on and
    // makes the list below usable.
    child<QCheckBox>(dialog.get(), "selectionOption")->click();
    chooseText(list(selectionAddress()), "Recipe_No");
    button(dialog.get(), "OK")->click();
    EXPECT_EQ(panel->lineRegisters()[0].tagName(), "Recipe_No");
    EXPECT_EQ(panel->lineRegisters()[0].address(), "D,5,3,0");

    // The second dialog reads the panel again, so the name it shows went through the stored
    // register.
    open();
    EXPECT_EQ(list(selectionAddress())->currentText(), "Recipe_No");
    // Row 0 is the blank entry. The option stays on, yet OK clears both the name and the address.
    chooseRow(list(selectionAddress()), 0);
    button(dialog.get(), "OK")->click();
    EXPECT_EQ(panel->lineRegisters()[0].tagName(), "");
    EXPECT_EQ(panel->lineRegisters()[0].address(), "");
}

}  // namespace
}  // namespace kalvo::test
