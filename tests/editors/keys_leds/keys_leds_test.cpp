// Buttons / LEDs against the staged plug-ins, in both field forms: the ten
// mode lists, the two words checked on OK with their access types, and the
// copy that Cancel throws away.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "accessibility_probe.h"
#include "common/help_topics.h"
#include "dialog_screens.h"
#include "editor_test_world.h"
#include "editors/address_fields/address_field.h"
#include "editors/keys_leds/led_dlg.h"
#include "gui_application.h"
#include "model/project.h"
#include "staged_help.h"

namespace kalvo::editors {
namespace {

using test::EditorWorld;

// The tests set up a panel, let open() build the dialog on it, work the lists and fields as a user
// would and close it with press(). Results are read back through settings(), which goes to the
// panel and not to the dialog, so a test can tell what was stored from what was merely entered.
// The project is declared before the dialog and so outlives it.
class KeysLeds : public ::testing::Test {
  protected:
    void SetUp() override {
        test::guiApplication();
        EditorWorld::get().ui().clear();
    }

    ScriptedInteraction& ui() { return EditorWorld::get().ui(); }
    // Looked up again on each call, always in the project that was opened last.
    TVyButtonsLeds& settings() { return project_->currentPanel()->buttonsLeds(); }

    CLedDlg& open(std::shared_ptr<TVyProject> project) {
        project_ = std::move(project);
        dialog_ = std::make_unique<CLedDlg>(*project_, *project_->currentPanel());
        dialog_->show();
        dialog_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
        // The tests type keys and check the focus, and both need the window to be active and not
        // just visible.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }
    void type(AddressField& field, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(field.widget());
        // Holds for the address form only; the tag-name form has combo boxes, which the tests work
        // directly.
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // As from the keyboard: the list takes the focus, Down moves one entry.
    void chooseMode(QComboBox& list, int mode) {
        // Without the focus the list would not be worked as from the keyboard. The mode must be an
        // index the list has, because the loops end only when it is reached: from 0 to 2 takes two
        // Down keys, and a list already at the mode gets none.
        list.setFocus();
        while (list.currentIndex() < mode) QTest::keyClick(&list, Qt::Key_Down);
        while (list.currentIndex() > mode) QTest::keyClick(&list, Qt::Key_Up);
    }
    void press(QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(dialog_->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }

    std::shared_ptr<TVyProject> project_;
    std::unique_ptr<CLedDlg> dialog_;
};

TEST_F(KeysLeds, ShowsTheStoredModesAndWords) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuo);
    TVyButtonsLeds& stored = project->currentPanel()->buttonsLeds();
    // One mode for each of the five LEDs and, in the next line, the five buttons. The value is the
    // index in the list: LED 1 has mode 1 and shows "By Button & Flash", button 0 has mode 2 and
    // shows "Panel Set & PLC Release". Both arrays mix the values, so a swapped index would be
    // noticed.
    stored.ledControl() = {0, 1, 2, 0, 1};
    stored.buttonAction() = {2, 1, 0, 2, 1};
    stored.ledWord().setAddressText("N7:10");
    CLedDlg& dialog = open(project);
    EXPECT_EQ(dialog.windowTitle(), "Buttons / LEDs");
    EXPECT_EQ(dialog.ledModeList(1).currentText(), "By Button & Flash");
    EXPECT_EQ(dialog.ledModeList(2).currentText(), "By PLC");
    EXPECT_EQ(dialog.buttonModeList(0).currentText(), "Panel Set & PLC Release");
    EXPECT_EQ(dialog.buttonModeList(1).currentText(), "Alternate");
    EXPECT_EQ(dialog.buttonModeList(2).currentText(), "Momentary");
    EXPECT_EQ(dialog.ledWordField().fieldText(), "\tN7:10");
    EXPECT_EQ(dialog.property(help::kTopicProperty).toString(),
              QString::fromUtf8(help::kButtonsLeds.data()));
}

TEST_F(KeysLeds, OkStoresTheModesAndBothWordsAsBinary) {
    CLedDlg& dialog = open(EditorWorld::get().newProject("Orvane", panel_model::VyDuoL));
    // Changes the last LED and the first button only. The expected arrays below show that the
    // other eight modes stay at 0 and that LEDs and buttons are not mixed up.
    chooseMode(dialog.ledModeList(4), 2);
    chooseMode(dialog.buttonModeList(0), 1);
    type(dialog.ledWordField(), "n7:10");
    type(dialog.buttonWordField(), "b3:2");
    press(QDialogButtonBox::Ok);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui().texts(), std::vector<std::string>{});
    EXPECT_EQ(settings().ledControl(), (TVyButtonsLeds::Modes{0, 0, 0, 0, 2}));
    EXPECT_EQ(settings().buttonAction(), (TVyButtonsLeds::Modes{1, 0, 0, 0, 0}));
    EXPECT_EQ(settings().ledWord().address(), "N7:10");
    EXPECT_EQ(settings().buttonWord().address(), "B3:2");
    // The dialog sets the kind itself; the user only types an address.
    EXPECT_EQ(settings().ledWord().valueKind(), value_kind::BinaryWord);
    EXPECT_EQ(settings().buttonWord().valueKind(), value_kind::BinaryWord);
}

TEST_F(KeysLeds, CancelAfterChangesLeavesThePanelExactlyAsBefore) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuo);
    project->currentPanel()->buttonsLeds().ledWord().setAddressText("N7:10");
    // A copy, not a reference, since it has to keep the old state while the dialog is worked on.
    const TVyButtonsLeds before = project->currentPanel()->buttonsLeds();
    CLedDlg& dialog = open(project);
    chooseMode(dialog.ledModeList(0), 2);
    chooseMode(dialog.buttonModeList(3), 2);
    type(dialog.ledWordField(), "n7:11");
    press(QDialogButtonBox::Cancel);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Compares the whole settings with the copy. The address and the LED modes are checked again
    // below, so that a failure tells which part was changed.
    EXPECT_TRUE(settings().equals(before));
    EXPECT_EQ(settings().ledWord().address(), "N7:10");
    EXPECT_EQ(settings().ledControl(), before.ledControl());
}

// Each word is checked with its own access type; the first refused one
// keeps the dialog open on it, and nothing reaches the panel.
TEST_F(KeysLeds, ARefusedWordKeepsTheDialogOpenOnIt) {
    // The cases cover either word being refused. The same s:4 passes as the LED word, which the
    // panel reads, and fails as the button word, which it writes. A single message is expected
    // each time, for the word that gets the focus.
    struct {
        const char* led;
        const char* button;
        bool focusOnLed;
        std::vector<std::string> messages;
    } const cases[] = {
        {"n7:10", "q9:1", false, {"Error T02_3:  Invalid Address (Invalid File type)"}},
        {"b3:1/2", "n7:11", true, {"Error Z007: Discrete addresses are not allowed here."}},
        {"s:4", "n7:11", false, {}},  // a status word: fine to read
        {"n7:10", "s:4", false, {"Error T002: Invalid Access Type"}},  // but not to write
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.led) + " / " + c.button);
        ui().clear();
        CLedDlg& dialog = open(EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
        type(dialog.ledWordField(), c.led);
        type(dialog.buttonWordField(), c.button);
        press(QDialogButtonBox::Ok);
        EXPECT_EQ(ui().texts(), c.messages);
        if (c.messages.empty()) {
            // With no message expected, OK must have closed the dialog, and the checks for a
            // refused word do not apply.
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            continue;
        }
        EXPECT_TRUE(dialog.isVisible());
        AddressField& refused = c.focusOnLed ? dialog.ledWordField() : dialog.buttonWordField();
        EXPECT_TRUE(refused.widget()->hasFocus());
        // Matters most where the LED word n7:10 was valid and only the button word failed: the
        // good word must not be stored alone. Both words are stored together or not at all.
        EXPECT_EQ(settings().ledWord().address(), "");
        EXPECT_EQ(settings().buttonWord().address(), "");
        // Leaves through Cancel after the failed OK, to show that a word already checked does not
        // reach the panel on this way either.
        press(QDialogButtonBox::Cancel);
        EXPECT_EQ(settings().ledWord().address(), "") << "Cancel drops the stored LED word";
    }
}

TEST_F(KeysLeds, BothWordsEmptyCloseWithoutAddresses) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuo);
    project->currentPanel()->buttonsLeds().ledWord().setAddressText("N7:10");
    CLedDlg& dialog = open(project);
    // Clears the field and types nothing. An empty word is valid and removes the stored N7:10; it
    // is not read as "leave unchanged".
    type(dialog.ledWordField(), "");
    press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(settings().ledWord().hasAddress());
    EXPECT_FALSE(settings().buttonWord().hasAddress());
}

TEST_F(KeysLeds, TheTagNameFormPicksBothWordsFromTheMap) {
    auto project = EditorWorld::get().korvoProject(panel_model::VyDuo);
    // In this form a word has a name and an address, and the list shows the one with the stored
    // name as its current entry.
    project->currentPanel()->buttonsLeds().ledWord().setTagName("Leds");
    project->currentPanel()->buttonsLeds().ledWord().setAddressText("D,5,1,0");
    CLedDlg& dialog = open(project);
    auto* led = qobject_cast<QComboBox*>(dialog.ledWordField().widget());
    auto* button = qobject_cast<QComboBox*>(dialog.buttonWordField().widget());
    ASSERT_NE(led, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(led->currentText(), "Leds");
    button->setFocus();
    // The letters select "Buttons" in the list. The user never enters an address; D,5,2,0 comes
    // from the tag map along with the name.
    QTest::keyClicks(button, "Bu");
    press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui().texts(), std::vector<std::string>{});
    EXPECT_EQ(settings().buttonWord().tagName(), "Buttons");
    EXPECT_EQ(settings().buttonWord().address(), "D,5,2,0");
    // The LED list was not touched, so OK must store its word again unchanged.
    EXPECT_EQ(settings().ledWord().address(), "D,5,1,0");
}

TEST_F(KeysLeds, EveryControlIsNamedForAScreenReader) {
    for (bool tagNames : {false, true}) {
        SCOPED_TRACE(tagNames ? "tag-name form" : "address form");
        CLedDlg& dialog = open(tagNames ? EditorWorld::get().korvoProject(panel_model::VyDuo)
                                        : EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
        const auto tree = test::accessibleTree(&dialog);
        // The first and last of the five in each column stand for the rest. These mode lists are
        // combo boxes in both forms.
        for (const char* list : {"LED 1", "LED 5", "F1", "F5"}) {
            EXPECT_TRUE(test::labelsControl(tree, list, QAccessible::ComboBox)) << list;
        }
        // Only the two words change their control with the form; their labels stay the same.
        const auto fieldRole = tagNames ? QAccessible::ComboBox : QAccessible::EditableText;
        EXPECT_TRUE(test::labelsControl(tree, "LED (Bit Read) PLC Word:", fieldRole));
        EXPECT_TRUE(test::labelsControl(tree, "Buttons (Bit Write) PLC Word:", fieldRole));
        for (const char* name : {"OK", "Cancel", "Help"}) {
            EXPECT_NE(test::findAccessible(tree, name, QAccessible::Button), nullptr) << name;
        }
        test::grabDialog(&dialog, tagNames ? "buttons_leds_tag_names" : "buttons_leds");
        test::expectHelpOpens(&dialog, std::string(help::kButtonsLeds));
    }
}

TEST_F(KeysLeds, TheAccessKeysReachBothWords) {
    CLedDlg& dialog = open(EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
    // The button word goes first and the LED word second, so each key has to move the focus; an
    // access key that did nothing would leave it on the wrong field.
    QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(dialog.buttonWordField().widget()->hasFocus());
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(dialog.ledWordField().widget()->hasFocus());
}

}  // namespace
}  // namespace kalvo::editors
