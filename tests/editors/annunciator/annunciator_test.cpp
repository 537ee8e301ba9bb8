// Annunciator Setup against the staged plug-ins, in both field forms: the
// twelve box labels, the word checked on OK, Cancel leaving the panel.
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
#include "editors/annunciator/annunciator_dlg.h"
#include "gui_application.h"
#include "model/project.h"
#include "staged_help.h"

namespace kalvo::editors {
namespace {

using test::EditorWorld;

// Lamp n owns bits 2n and 2n + 1, so lamp 2 has BIT4 and BIT5. The colour is not simply the value
// of the two bits: 0 clears both, 1 sets the first, 2 sets both and 3 sets the second only. Lamp 1
// with colour 2 thus reads BIT2 = 1, BIT3 = 1. The function takes just these two numbers, so the
// address cannot influence the label.
TEST(AnnunciatorBoxes, NameEachLampsBitPairWhateverTheAddress) {
    struct {
        int lamp;
        int colour;
        const char* label;
    } const cases[] = {
        {0, 0, "\nBIT0 = 0\nBIT1 = 0"}, {0, 1, "\nBIT0 = 1\nBIT1 = 0"},
        {1, 1, "\nBIT2 = 1\nBIT3 = 0"}, {1, 2, "\nBIT2 = 1\nBIT3 = 1"},
        {2, 3, "\nBIT4 = 0\nBIT5 = 1"}, {2, 0, "\nBIT4 = 0\nBIT5 = 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lampBoxLabel(c.lamp, c.colour), c.label) << c.lamp << "/" << c.colour;
    }
}

// Each test opens the dialog on the current panel of a project, types or picks a word, closes it
// with a real button click and then compares the panel with what was there before. open() must
// come first, as word(), type() and press() use the project and dialog it keeps. Messages the
// dialog shows are collected in ui().
class Annunciator : public ::testing::Test {
  protected:
    void SetUp() override {
        test::guiApplication();
        EditorWorld::get().ui().clear();
    }
    ScriptedInteraction& ui() { return EditorWorld::get().ui(); }
    // Reads the word from the panel, not from the dialog, so it shows what was really stored.
    TVyTag& word() { return project_->currentPanel()->annunciatorWord(); }

    CAnnunciatorDlg& open(std::shared_ptr<TVyProject> project) {
        project_ = std::move(project);
        dialog_ = std::make_unique<CAnnunciatorDlg>(*project_, *project_->currentPanel());
        dialog_->show();
        dialog_->activateWindow();
        // Typed keys and hasFocus() need an active window. The check is an EXPECT because ASSERT
        // can only be used in functions that return nothing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }
    void type(const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(dialog_->wordField().widget());
        // Only the address form has a line edit here. In the tag-name form the widget is a combo
        // box, the cast gives null and the test stops at this point.
        ASSERT_NE(edit, nullptr);
        // The field opens with the stored address, and without this the typed text would be added
        // to it.
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void press(QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(dialog_->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }

    std::shared_ptr<TVyProject> project_;
    std::unique_ptr<CAnnunciatorDlg> dialog_;
};

TEST_F(Annunciator, ShowsThreeLampsOfFourBoxesAndTheStoredWord) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuoP);
    project->currentPanel()->annunciatorWord().setAddressText("N7:40");
    CAnnunciatorDlg& dialog = open(project);
    EXPECT_EQ(dialog.windowTitle(), "Annunciator Setup");
    // The field's text carries a tab in front of the address, which is not part of the stored
    // address.
    EXPECT_EQ(dialog.wordField().fieldText(), "\tN7:40");
    QStringList boxes;
    for (auto* label : dialog.findChildren<QLabel*>()) {
        // The box labels are told from the other labels by the line break they start with. Three
        // lamps with four colours each give the 12 expected below.
        if (label->text().startsWith('\n')) boxes << label->text();
    }
    EXPECT_EQ(boxes.size(), 12);
    EXPECT_TRUE(boxes.contains("\nBIT4 = 0\nBIT5 = 1"));
    EXPECT_EQ(dialog.property(help::kTopicProperty).toString(),
              QString::fromUtf8(help::kAnnunciator.data()));
}

TEST_F(Annunciator, OkStoresTheWordAsABinaryReadOnlyAddress) {
    // An empty word is accepted and clears the stored N7:1. A status word such as s:4 passes
    // because the panel only reads this word. A single bit or an unknown file type is refused with
    // one message, and N7:1 stays.
    struct {
        const char* typed;
        bool accepted;
        const char* stored;
        std::vector<std::string> messages;
    } const cases[] = {
        {"n7:40", true, "N7:40", {}},
        {"s:4", true, "S:4", {}},
        {"", true, "", {}},
        {"b3:1/2", false, "N7:1", {"Error Z007: Discrete addresses are not allowed here."}},
        {"q9:1", false, "N7:1", {"Error T02_3:  Invalid Address (Invalid File type)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui().clear();
        auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuoP);
        project->currentPanel()->annunciatorWord().setAddressText("N7:1");
        CAnnunciatorDlg& dialog = open(project);
        type(c.typed);
        press(QDialogButtonBox::Ok);
        EXPECT_EQ(ui().texts(), c.messages);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(word().address(), c.stored);
        if (c.accepted) {
            // The kind is set on every accepted word, the empty one included.
            EXPECT_EQ(word().valueKind(), value_kind::BinaryWord);
        } else {
            // After a refusal the user must be able to correct the entry at once: the dialog stays
            // open and the focus is back in the field.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.wordField().widget()->hasFocus());
        }
    }
}

TEST_F(Annunciator, CancelLeavesTheWordAsItWas) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuoP);
    project->currentPanel()->annunciatorWord().setAddressText("N7:1");
    open(project);
    // The new text stays in the dialog's field. Only OK carries it to the panel, so N7:1 is still
    // there after Cancel.
    type("n7:2");
    press(QDialogButtonBox::Cancel);
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_EQ(word().address(), "N7:1");
}

TEST_F(Annunciator, TheTagNameFormPicksTheWordByName) {
    CAnnunciatorDlg& dialog = open(EditorWorld::get().korvoProject(panel_model::VyDuoP));
    auto* list = qobject_cast<QComboBox*>(dialog.wordField().widget());
    ASSERT_NE(list, nullptr);
    // The access key comes from the "&A" in the label, and the focus goes to the label's buddy,
    // the list. The letters typed next depend on that focus.
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(list->hasFocus()) << "Alt+A reaches the list";
    // Typing in a closed list selects the entry that starts with these letters, here "Leds". OK
    // then stores both the name and the address that belongs to it, D,5,1,0.
    QTest::keyClicks(list, "Le");
    press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(word().tagName(), "Leds");
    EXPECT_EQ(word().address(), "D,5,1,0");
}

TEST_F(Annunciator, EveryControlIsNamedForAScreenReader) {
    for (bool tagNames : {false, true}) {
        SCOPED_TRACE(tagNames ? "tag-name form" : "address form");
        CAnnunciatorDlg& dialog =
            open(tagNames ? EditorWorld::get().korvoProject(panel_model::VyDuoP)
                          : EditorWorld::get().newProject("Orvane", panel_model::VyDuoP));
        const auto tree = test::accessibleTree(&dialog);
        // The two forms differ in the label and in the kind of control: a list of tag names or a
        // field for typing. The texts keep their "&", as the label itself has it.
        if (tagNames) {
            EXPECT_TRUE(test::labelsControl(tree, "&Annunciator (Bit Read) Tag Name :",
                                            QAccessible::ComboBox));
        } else {
            EXPECT_TRUE(test::labelsControl(tree, "&PLC Read Word (Bits) :",
                                            QAccessible::EditableText));
        }
        // Each lamp is a group with a name, so a reader can tell to which lamp the bit labels
        // belong.
        for (const char* lamp : {"LAMP 1", "LAMP 2", "LAMP 3"}) {
            EXPECT_NE(test::findAccessible(tree, lamp, QAccessible::Grouping), nullptr) << lamp;
        }
        for (const char* name : {"OK", "Cancel", "Help"}) {
            EXPECT_NE(test::findAccessible(tree, name, QAccessible::Button), nullptr) << name;
        }
        test::grabDialog(&dialog, tagNames ? "annunciator_tag_names" : "annunciator");
        test::expectHelpOpens(&dialog, std::string(help::kAnnunciator));
    }
}

}  // namespace
}  // namespace kalvo::editors
