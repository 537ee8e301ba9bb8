// Panel System PLC Address Setup against the staged plug-ins, in both field
// forms: what it shows per model, the store order with the focus on the
// first refused field, the copy that Cancel throws away, the help buttons.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "accessibility_probe.h"
#include "common/help_topics.h"
#include "dialog_screens.h"
#include "editor_test_world.h"
#include "editors/address_fields/address_field.h"
#include "editors/address_fields/data_type_list.h"
#include "editors/system_addresses/msg_general_dlg.h"
#include "gui_application.h"
#include "model/project.h"
#include "staged_help.h"

namespace kalvo::editors {
namespace {

using test::EditorWorld;

// Keeps one dialog at a time together with the project it edits. The field and button helpers work
// on dialog_ and panel() on project_, so a test calls open() first, then types or picks, presses a
// button, and reads the outcome from panel() and ui().
class SystemAddresses : public ::testing::Test {
  protected:
    void SetUp() override {
        test::guiApplication();
        // The help record and the scripted interaction are shared between tests. Without clearing
        // them, topics and messages from an earlier test would turn up in the exact comparisons of
        // this one.
        test::stagedHelp().topics.clear();
        EditorWorld::get().ui().clear();
    }
    // Destroys the dialog while project_, into which it was given references, still exists.
    void TearDown() override { dialog_.reset(); }

    ScriptedInteraction& ui() { return EditorWorld::get().ui(); }

    // The dialog gets plain references into the project, so project_ keeps a share of it while the
    // dialog is up. Waiting for the window to become active matters because the tests ask
    // hasFocus(), which is false in an inactive window. The wait is an EXPECT, since ASSERT cannot
    // be used in a function that returns a value.
    CMsgGeneralDlg& open(const std::shared_ptr<TVyProject>& project) {
        project_ = project;
        dialog_ = std::make_unique<CMsgGeneralDlg>(*project, *project->currentPanel(), ui());
        dialog_->show();
        dialog_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }
    TVyPanel& panel() { return *project_->currentPanel(); }

    // Fits the address form, where the row's widget is a line edit. In the tag-name form the same
    // row is a combo box, and pick() takes the place of type().
    QLineEdit& lineEdit(int row) {
        auto* edit = qobject_cast<QLineEdit*>(dialog_->addressField(row).widget());
        EXPECT_NE(edit, nullptr);
        return *edit;
    }
    void type(int row, const QString& text) {
        QLineEdit& edit = lineEdit(row);
        // keyClicks adds to the text already there, so the row is emptied first: typing n7:3 over
        // a refused b3:4/2 must leave just n7:3.
        edit.clear();
        QTest::keyClicks(&edit, text);
    }
    // Chooses by text in the tag-name form. The name has to be in the list: findText gives -1 for
    // an unknown one, which would leave the combo box without a selection. A failed ASSERT ends
    // this helper, not the calling test.
    void pick(int row, const QString& name) {
        auto* list = qobject_cast<QComboBox*>(dialog_->addressField(row).widget());
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->findText(name));
    }
    QPushButton* button(QDialogButtonBox::StandardButton which) {
        return dialog_->findChild<QDialogButtonBox*>()->button(which);
    }
    // Compares the raw button text, so the ampersand of the shortcut and the spaces count. Gives
    // null when no button matches, which the caller has to check.
    QPushButton* buttonNamed(const QString& text) {
        for (auto* candidate : dialog_->findChildren<QPushButton*>()) {
            if (candidate->text() == text) return candidate;
        }
        return nullptr;
    }
    void pressOk() { QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton); }
    void pressCancel() { QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton); }

    std::shared_ptr<TVyProject> project_;
    std::unique_ptr<CMsgGeneralDlg> dialog_;
};

// Which rows a model leaves open: lines by display lines, the passwords only
// on the keypad model.
TEST_F(SystemAddresses, EnablesTheRowsThePanelModelUses) {
    // The fifth entry belongs to kPasswordRow, so the loop over kRowCount can use the row as
    // index. VyQuad opens four lines and no password, VyDuoP two lines and the password.
    struct {
        PANEL_TYPE model;
        std::array<bool, 5> rows;  // lines 1 to 4, PLC password register
    } const cases[] = {
        {panel_model::VyDuo, {true, true, false, false, false}},
        {panel_model::VyDuoL, {true, true, false, false, false}},
        {panel_model::VyDuoP, {true, true, false, false, true}},
        {panel_model::VyQuad, {true, true, true, true, false}},
        {panel_model::VySP, {true, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(panelModelName(c.model));
        // Each pass gets its own project and open() replaces the previous dialog, so the rows seen
        // belong to the model of this pass.
        CMsgGeneralDlg& dialog = open(EditorWorld::get().newProject("Orvane", c.model));
        for (int row = 0; row < CMsgGeneralDlg::kRowCount; ++row) {
            // An address and its data type list open and close together: on VySP row 0 has both
            // enabled, rows 1 to 4 have both disabled.
            EXPECT_EQ(dialog.addressField(row).widget()->isEnabled(), c.rows[row]) << row;
            EXPECT_EQ(dialog.dataTypeList(row).isEnabled(), c.rows[row]) << row;
        }
        EXPECT_EQ(dialog.localPasswordField().isEnabled(), c.model == panel_model::VyDuoP);
        // Five characters are enough for 65535, yet they also let 65536 to 99999 in, so the length
        // limit does not replace the range check made on OK.
        EXPECT_EQ(dialog.localPasswordField().maxLength(), 5);
        test::grabDialog(&dialog, QString("system_addresses_") +
                                      QString::fromStdString(panelModelName(c.model)));
    }
}

TEST_F(SystemAddresses, ShowsThePanelsRecords) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuoP);
    TVyPanel& keypad = *project->currentPanel();
    // Values go straight into the records before the dialog is built, so the test covers loading
    // alone, without typing. The first register stays untouched to show what an unset row looks
    // like.
    keypad.lineRegisters()[1].setAddressText("N7:2");
    keypad.lineRegisters()[1].setValueKind(1);
    keypad.plcPasswordRegister().setAddressText("N7:9");
    keypad.setLocalPassword(4711);
    keypad.setBeeperEnabled(false);

    CMsgGeneralDlg& dialog = open(project);
    EXPECT_EQ(lineEdit(0).text(), "");
    EXPECT_EQ(lineEdit(1).text(), "N7:2");
    // Value kind 1, set on the second register, appears as Binary, while the untouched first one
    // shows BCD.
    EXPECT_EQ(dialog.dataTypeList(1).currentText(), "Binary");
    EXPECT_EQ(dialog.dataTypeList(0).currentText(), "BCD");
    EXPECT_EQ(lineEdit(CMsgGeneralDlg::kPasswordRow).text(), "N7:9");
    EXPECT_EQ(dialog.localPasswordField().text(), "4711");
    EXPECT_EQ(dialog.beeperList().currentText(), "No");
    EXPECT_EQ(dialog.windowTitle(), "Panel System PLC Address Setup");
    EXPECT_EQ(dialog.property(help::kTopicProperty).toString(),
              QString::fromUtf8(help::kSystemAddresses.data()));
}

TEST_F(SystemAddresses, OkStoresNormalisedAddressesTheSettingsAndMarksTheProject) {
    CMsgGeneralDlg& dialog = open(EditorWorld::get().newProject("Orvane", panel_model::VyDuoP));
    // Lower-case input makes the normalising visible: b3:4 is typed and B3:4 is expected in the
    // panel.
    type(0, "b3:4");
    type(1, "n7:1");
    // Index 1 of the list is expected back as value kind 1, so the order of the entries and the
    // stored numbers have to stay in step.
    dialog.dataTypeList(1).setCurrentIndex(1);
    type(CMsgGeneralDlg::kPasswordRow, "n7:20");
    // The highest value that is accepted; 65536 is refused in a later test.
    dialog.localPasswordField().setText("65535");
    // Index 1 is the No entry, hence beeperEnabled() is expected to be false after OK.
    dialog.beeperList().setCurrentIndex(1);
    pressOk();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui().texts(), std::vector<std::string>{});
    EXPECT_EQ(panel().lineRegisters()[0].address(), "B3:4");
    EXPECT_EQ(panel().lineRegisters()[0].tagName(), "");
    EXPECT_EQ(panel().lineRegisters()[1].address(), "N7:1");
    EXPECT_EQ(panel().lineRegisters()[1].valueKind(), 1);
    // Matching text is not enough: the register's descriptor has to be valid as well.
    EXPECT_TRUE(panel().lineRegisters()[1].descriptor().isValid());
    EXPECT_EQ(panel().plcPasswordRegister().address(), "N7:20");
    EXPECT_EQ(panel().localPassword(), 65535);
    EXPECT_FALSE(panel().beeperEnabled());
    EXPECT_TRUE(project_->isChanged());
}

// The fault this dialog once had: a refused later field left the earlier
// ones changed in the panel while the project stayed unmarked.
TEST_F(SystemAddresses, ARefusedFieldKeepsTheDialogOpenOnItAndCancelLeavesThePanel) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyQuad);
    // A starting address that differs from the typed n7:1 exposes an early write: if OK stored row
    // 0 before it reached row 2, the panel would hold N7:1 instead of N7:100.
    project->currentPanel()->lineRegisters()[0].setAddressText("N7:100");
    CMsgGeneralDlg& dialog = open(project);
    type(0, "n7:1");
    type(1, "n7:2");
    // The rows around this one hold valid addresses, so the single message and the focus must come
    // from row 2.
    type(2, "q9:1");
    type(3, "n7:4");
    pressOk();

    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    EXPECT_TRUE(lineEdit(2).hasFocus()) << "on line 3";
    // The refused text is selected whole, so the next keystroke replaces it.
    EXPECT_EQ(lineEdit(2).selectedText(), "q9:1");
    EXPECT_EQ(ui().texts(),
              std::vector<std::string>{"Error T02_3:  Invalid Address (Invalid File type)"});
    EXPECT_EQ(panel().lineRegisters()[0].address(), "N7:100") << "the panel waits for OK";
    EXPECT_FALSE(project_->isChanged());

    // Cancel must also drop rows 0 and 1, whose new addresses were valid; row 1 therefore still
    // reads back empty.
    pressCancel();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(panel().lineRegisters()[0].address(), "N7:100");
    EXPECT_EQ(panel().lineRegisters()[1].address(), "");
    EXPECT_FALSE(project_->isChanged());
}

TEST_F(SystemAddresses, AfterARefusalTheCorrectedFieldCompletesTheStore) {
    // Rows 1 and 3 stay empty throughout and the store still succeeds, so an empty address counts
    // as valid.
    open(EditorWorld::get().newProject("Orvane", panel_model::VyQuad));
    type(0, "n7:1");
    // The bit suffix /2 makes this a discrete address; plain b3:4 is accepted in an earlier test.
    type(2, "b3:4/2");
    pressOk();
    EXPECT_EQ(ui().texts(),
              std::vector<std::string>{"Error Z007: Discrete addresses are not allowed here."});
    EXPECT_TRUE(lineEdit(2).hasFocus());
    // Just the refused row is typed again. Row 0 must still deliver its n7:1 from the first
    // attempt when OK is pressed a second time.
    type(2, "n7:3");
    pressOk();
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(panel().lineRegisters()[0].address(), "N7:1");
    EXPECT_EQ(panel().lineRegisters()[2].address(), "N7:3");
    EXPECT_TRUE(project_->isChanged());
}

TEST_F(SystemAddresses, TheLocalPasswordIsCheckedBeforeAnyAddress) {
    // 65536 is the first value past the limit and 99999 the largest that five digits can give; the
    // empty field has a message of its own.
    struct {
        const char* typed;
        const char* message;
    } const cases[] = {
        {"65536", "Please enter an integer between 0 and 65535."},
        {"99999", "Please enter an integer between 0 and 65535."},
        {"", "Please enter an integer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The interaction outlives a pass, and the comparison below wants exactly one message, so
        // those of the pass before have to go.
        ui().clear();
        CMsgGeneralDlg& dialog =
            open(EditorWorld::get().newProject("Orvane", panel_model::VyDuoP));
        type(0, "n7:1");
        // setText does not apply a validator, so the text reaches the check that OK makes.
        dialog.localPasswordField().setText(c.typed);
        pressOk();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(ui().texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(dialog.localPasswordField().hasFocus());
        // Row 0 holds a valid address, yet it may not reach the panel while the password is
        // refused.
        EXPECT_EQ(panel().lineRegisters()[0].address(), "");
        EXPECT_FALSE(project_->isChanged());
    }
}

// Disabled rows are stored too, so what they hold is checked (and
// normalised) again; the local password of a model without one is 0.
TEST_F(SystemAddresses, DisabledRowsAreStoredAgain) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuo);
    TVyPanel& duo = *project->currentPanel();
    // VyDuo has two display lines, so row 2 and the password row are closed to the user; here they
    // are filled through the records instead.
    duo.lineRegisters()[2].setAddressText("n7:3");
    duo.plcPasswordRegister().setAddressText("n7:9");
    // The local password field is closed on this model, so the 12 set here must have become 0
    // after OK.
    duo.setLocalPassword(12);
    open(project);
    // No field is touched before OK, so whatever differs in the panel afterwards comes from the
    // store itself.
    pressOk();
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(panel().lineRegisters()[2].address(), "N7:3");
    EXPECT_EQ(panel().plcPasswordRegister().address(), "N7:9");
    EXPECT_EQ(panel().localPassword(), 0);
}

TEST_F(SystemAddresses, TheTagNameFormStoresTheMapsTexts) {
    auto project = EditorWorld::get().korvoProject(panel_model::VyDuoP);
    TVyPanel& keypad = *project->currentPanel();
    // Both rows start with a tag and an address, so the test can tell a row that was replaced or
    // emptied from one that was never filled.
    keypad.lineRegisters()[0].setTagName("Line_1");
    keypad.lineRegisters()[0].setAddressText("D,5,3,0");
    keypad.lineRegisters()[1].setTagName("Line_2");
    keypad.lineRegisters()[1].setAddressText("D,5,4,0");
    CMsgGeneralDlg& dialog = open(project);
    auto* line1 = qobject_cast<QComboBox*>(dialog.addressField(0).widget());
    ASSERT_NE(line1, nullptr);
    EXPECT_EQ(line1->currentText(), "Line_1");

    // The user chooses names alone. After OK, Tank_Level must have brought D,5,12,0 with it, and
    // Motor_Speed D,5,6,0 into the password register.
    pick(0, "Tank_Level");
    // The empty choice has to clear both halves of the record; a leftover D,5,4,0 would be an
    // address without its name.
    pick(1, "");
    pick(CMsgGeneralDlg::kPasswordRow, "Motor_Speed");
    pressOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui().texts(), std::vector<std::string>{});
    EXPECT_EQ(panel().lineRegisters()[0].tagName(), "Tank_Level");
    EXPECT_EQ(panel().lineRegisters()[0].address(), "D,5,12,0");
    EXPECT_EQ(panel().lineRegisters()[1].tagName(), "");
    EXPECT_EQ(panel().lineRegisters()[1].address(), "");
    EXPECT_EQ(panel().plcPasswordRegister().address(), "D,5,6,0");
}

TEST_F(SystemAddresses, BothHelpButtonsOpenTheirPages) {
    open(EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
    QPushButton* page = buttonNamed("&Help");
    // The label is matched with its runs of spaces, so a change to the spacing in the dialog has
    // to be repeated here and in the screen reader test.
    QPushButton* format =
        buttonNamed("  Help  for          PLC          &Address        Format");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(format, nullptr);
    QTest::mouseClick(page, Qt::LeftButton);
    QTest::mouseClick(format, Qt::LeftButton);
    // The clicks are expected in their order, so the list also shows that neither button opens the
    // other's page.
    EXPECT_EQ(test::stagedHelp().topics,
              (std::vector<std::string>{std::string(help::kSystemAddresses),
                                        std::string(help::kAddressFormats)}));
    EXPECT_TRUE(dialog_->isVisible());
}

// A screen reader finds every control under its label; the keyboard reaches
// each one. Grabbed in both forms for looking at.
TEST_F(SystemAddresses, EveryControlIsNamedForAScreenReader) {
    for (bool tagNames : {false, true}) {
        SCOPED_TRACE(tagNames ? "tag-name form" : "address form");
        auto project = tagNames ? EditorWorld::get().korvoProject(panel_model::VyDuoP)
                                : EditorWorld::get().newProject("Orvane", panel_model::VyDuoP);
        CMsgGeneralDlg& dialog = open(project);
        const auto tree = test::accessibleTree(&dialog);
        // Address rows are line edits in one form and combo boxes in the other, so the role looked
        // for changes with the form; the roles of the remaining controls do not.
        const auto fieldRole = tagNames ? QAccessible::ComboBox : QAccessible::EditableText;
        for (const char* label : {"Line One:", "Line Two:", "Line Three:", "Line Four:",
                                  "PLC Password"}) {
            EXPECT_TRUE(test::labelsControl(tree, label, fieldRole)) << label;
        }
        for (const char* label : {"DATA Type", "Enable Beeper"}) {
            EXPECT_TRUE(test::labelsControl(tree, label, QAccessible::ComboBox)) << label;
        }
        EXPECT_TRUE(test::labelsControl(tree, "Local Password:", QAccessible::EditableText));
        // The lists under the "Data Type" heading share it; each says its line.
        EXPECT_EQ(dialog.dataTypeList(0).accessibleName(), "Line One data type");
        EXPECT_EQ(dialog.dataTypeList(3).accessibleName(), "Line Four data type");
        // Accessible names come without the ampersand of the shortcut, so Help is looked up here
        // where buttonNamed() needs &Help.
        for (const char* name : {"OK", "Cancel", "Help",
                                 "  Help  for          PLC          Address        Format"}) {
            EXPECT_NE(test::findAccessible(tree, name, QAccessible::Button), nullptr) << name;
        }
        // Catches an edit field added later without a label, which the fixed list of labels above
        // would miss.
        EXPECT_EQ(test::unnamed(tree, QAccessible::EditableText), std::vector<QString>{});
        test::grabDialog(&dialog, tagNames ? "system_addresses_tag_names" : "system_addresses");
    }
}

TEST_F(SystemAddresses, TheKeyboardAloneFillsAndAcceptsTheDialog) {
    CMsgGeneralDlg& dialog = open(EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Alt+O must land on Line One and Alt+T on Line Two, so the letters here have to match the
    // shortcuts in the dialog's labels.
    QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(lineEdit(0).hasFocus());
    QTest::keyClicks(&lineEdit(0), "n7:5");
    QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(lineEdit(1).hasFocus());
    QTest::keyClicks(&lineEdit(1), "n7:6");
    // A line edit passes Return on to its dialog, which then presses the default button. The key
    // is sent to the widget that has the focus, as a real keyboard would do.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(panel().lineRegisters()[0].address(), "N7:5");
    EXPECT_EQ(panel().lineRegisters()[1].address(), "N7:6");
}

}  // namespace
}  // namespace kalvo::editors
