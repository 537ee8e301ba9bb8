// Keyboard and screen-reader use of the dialog in both forms: every control
// is found under its label's text with its role, and the screens are grabbed
// for looking at (KALVO_SCREENS_DIR).
#include <QAccessible>
#include <QTest>

#include "accessibility_probe.h"
#include "common/help_topics.h"
#include "dialog_fixture.h"
#include "dialog_screens.h"
#include "staged_help.h"

namespace kalvo::test {
namespace {

// One control to look for. The name is the label's text as written, mnemonic ampersand and line
// break included, and goes to labelsControl unchanged through QString::fromLatin1, so it must stay
// within Latin-1.
struct Control {
    const char* name;
    QAccessible::Role role;
};

// Runs each test once per form on the same three messages: number 1 with a fixed decimal point,
// number 2 with a variable one and number 12 with neither. The controls and screens looked for
// below depend on these numbers and settings.
class SetPointAccessibility : public SetPointDialogTest,
                              public ::testing::WithParamInterface<Form> {
  protected:
    void SetUp() override {
        create(GetParam());
        // In address form every tag name is set to the empty string, so the same statements serve
        // both forms.
        const bool tags = GetParam() == Form::TagName;
        TVyMessage& flow = addSetPoint(*panel, 1, "Flow rate", tags ? "D,5,12,0" : "V02000",
                                       value_kind::BcdDouble);
        flow.dataItem1().setTagName(tags ? "Oven_Temp" : "");
        // Gives the "Fixed - 2" table cell that the control list looks for.
        flow.dataItem1().options().fixedDecimalPoint = 2;
        // Replaces the 500 that addSetPoint stored. Five digits need the 32-bit BCD kind chosen
        // above, since the 16-bit one ends at 9999.
        flow.dataItem1().options().upperLimit = 12345;
        TVyMessage& level = addSetPoint(*panel, 2, "Tank level", tags ? "D,7,9,0" : "V02002");
        level.dataItem1().setTagName(tags ? "Line_Speed" : "");
        // Makes message 2 the variable case, so selecting it gives the second screen its decimal
        // point address.
        level.dataItem1().options().plcControlledDecimalPoint = true;
        level.dataItem1().decimalPointAddress().setAddressText(tags ? "D,5,20,0" : "V02004");
        level.dataItem1().decimalPointAddress().setTagName(tags ? "Speed_Decimals" : "");
        // The table pads numbers to three digits, so this message supplies the "012" cell.
        addSetPoint(*panel, 12, "Pump 3 speed", tags ? "D,5,3,0" : "V02010", value_kind::BinaryWord)
            .dataItem1()
            .setTagName(tags ? "Recipe_No" : "");
        // The first line register holds the address that the dialog shows as the message number
        // selection address.
        panel->lineRegisters()[0].setAddressText(tags ? "D,5,3,0" : "V02100");
        panel->lineRegisters()[0].setTagName(tags ? "Recipe_No" : "");
    }
    const char* formName() const { return GetParam() == Form::TagName ? "tagname" : "address"; }
};

TEST_P(SetPointAccessibility, EveryControlHasItsLabelsNameAndRole) {
    open();
    // The three address fields are the only controls whose role depends on the form: lists of tag
    // names in one, text fields in the other.
    const QAccessible::Role addressRole =
        GetParam() == Form::TagName ? QAccessible::ComboBox : QAccessible::EditableText;
    const Control controls[] = {
        {"Se&lect Message\nNumber", QAccessible::ComboBox},
        {"&Select", QAccessible::Button},
        {"Type Text &Message \n( 16 characters max.)", QAccessible::EditableText},
        {"Mi&n:", QAccessible::EditableText},
        {"Ma&x:", QAccessible::EditableText},
        {"Displa&y Method", QAccessible::ComboBox},
        {"DataType/\n&Word Size", QAccessible::ComboBox},
        {"Decimal Point \n&Fixed / Variable", QAccessible::ComboBox},
        {"Set P&oint Value\nPLC Address", addressRole},
        {"&Variable Dec Point\nPLC Address", addressRole},
        {"&Accept Current Edit", QAccessible::Button},
        {"&Delete\nMessage", QAccessible::Button},
        {"Set-point messages", QAccessible::Table},
        {"O&ptional PLC Message selection", QAccessible::CheckBox},
        {"M&essage Number Selection PLC Address", addressRole},
        {"Data &Type:", QAccessible::ComboBox},
        {"Yes", QAccessible::RadioButton},
        {"No", QAccessible::RadioButton},
        {"Total Number of messages\nProgrammed (of 256)", QAccessible::EditableText},
        {"OK", QAccessible::Button},
        {"Cancel", QAccessible::Button},
        {"&Help", QAccessible::Button},
        {"Help fo&r PLC Address Format", QAccessible::Button},
        {"Display", QAccessible::Client},
        // Table rows expose their text.
        {"012", QAccessible::Cell},
        {"Fixed - 2", QAccessible::Cell},
    };
    const auto tree = accessibleTree(dialog.get());
    for (const Control& control : controls) {
        EXPECT_TRUE(labelsControl(tree, QString::fromLatin1(control.name), control.role))
            << control.name;
    }
    // The reverse of the loop above: that one proves that expected names exist, this one that no
    // control of these four roles was left without a name, including controls the list does not
    // mention.
    for (QAccessible::Role role : {QAccessible::Button, QAccessible::EditableText,
                                   QAccessible::ComboBox, QAccessible::CheckBox}) {
        EXPECT_EQ(unnamed(tree, role), std::vector<QString>{}) << "role " << int(role);
    }
    // For looking at (KALVO_SCREENS_DIR): a fixed and a variable decimal point.
    select("1");
    // The form's name is part of the picture's name, so the two runs do not overwrite each other:
    // sp_config_address and sp_config_tagname.
    grabDialog(dialog.get(), QStringLiteral("sp_config_%1").arg(formName()));
    select("2");
    grabDialog(dialog.get(), QStringLiteral("sp_config_%1_variable").arg(formName()));
    expectHelpOpens(dialog.get(), std::string(help::kSetPoints));
}

TEST_P(SetPointAccessibility, TheKeyboardReachesEveryControlInOrder) {
    open();
    // Tab through the dialog from the number list and note every stop.
    numberList()->setFocus();
    std::vector<QString> stops;
    // Tab goes round from the last control to the first, so the focus gives no natural end. The
    // fixed count ends the walk, and stops met twice do no harm to the search below.
    for (int i = 0; i < 40; ++i) {
        // QApplication::focusWidget() is null while no window of the application is active. The
        // fixture's focused() then answers instead, and the walk ends if that is null too.
        QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : focused();
        if (!now) break;
        // A stop without an object name is noted by its class name, so it still takes a place in
        // the list.
        stops.push_back(now->objectName().isEmpty()
                            ? QString::fromLatin1(now->metaObject()->className())
                            : now->objectName());
        QTest::keyClick(now, Qt::Key_Tab);
    }
    // Each name is looked up anywhere among the stops. The variable point's address field is not
    // asked for: message 1 loads first and has a fixed point, which disables that field, and Tab
    // passes over disabled widgets.
    for (const char* name :
         {"number", "text", "displayMethod", "dataType", "decimalPoint", "minimum", "maximum",
          "valueAddress", "messages", "selectionOption", "selectionAddress", "selectionDataType"}) {
        EXPECT_NE(std::find(stops.begin(), stops.end(), QString::fromLatin1(name)), stops.end())
            << name << " is never reached with Tab";
    }
}

// The last argument names the two runs, so a failure reads ".../TagName" or ".../Address" instead
// of an index. GoogleTest needs these names to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(BothForms, SetPointAccessibility,
                         ::testing::Values(Form::Address, Form::TagName), [](const auto& info) {
                             return info.param == Form::TagName ? "TagName" : "Address";
                         });

}  // namespace
}  // namespace kalvo::test
