// "Select Panel" and what choosing a model does to the project.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "dialog_driver.h"
#include "gui_application.h"
#include "editors/main_screen/bitmap_dlg.h"
#include "editors/widgets/panel_picture_widget.h"
#include "host_test_support.h"
#include "main_screen_fixture.h"
#include "model/model_texts.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"

namespace kalvo::editors {
namespace {

using namespace panel_model;
using test::DialogDriver;
using test::hostUi;

// Chooses `model` in "Select Panel" and presses OK.
DialogDriver::Step choose(PANEL_TYPE model) {
    // The model is captured by value because the step runs later, when a dialog opens and this
    // function has long returned. The row is the model less one: VyQuad is 4 and stands in row 3.
    return [model](QDialog& dialog) {
        auto& select = dynamic_cast<CBitmapDlg&>(dialog);
        select.modelList()->setCurrentRow(model - 1);
        test::pressOk(dialog);
    };
}

using SelectPanelTest = MainScreenTest;

TEST_F(SelectPanelTest, ListsTheFiveModelsWithPreviewAndExactDescription) {
    // This test opens no project and builds its dialog directly. Qt needs the application object
    // before the first widget, so this call has to come first.
    test::guiApplication();
    CBitmapDlg dialog(VyQuad);
    EXPECT_EQ(dialog.windowTitle(), "Select Panel");
    QListWidget& list = *dialog.modelList();
    ASSERT_EQ(list.count(), 5);
    // The order matters and not only the names: it must follow the numbering of the models,
    // because the rows are computed from it.
    const char* names[] = {"VyDuo", "VyDuoL", "VyDuoP", "VyQuad", "VySP"};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(list.item(row)->text(), names[row]);
    EXPECT_EQ(list.currentRow(), 3);
    EXPECT_EQ(dialog.preview()->model(), VyQuad);

    // Changing the row alone updates the chosen model, the picture and the description; OK is not
    // involved.
    list.setCurrentRow(4);
    EXPECT_EQ(dialog.selectedModel(), VySP);
    EXPECT_EQ(dialog.preview()->model(), VySP);
    // Compared character for character, with the double spaces and the final line break, so a
    // change to a description in the dialog has to be made here too.
    EXPECT_EQ(dialog.description()->toPlainText(),
              "  * 8 digit Set Point Panel with 1 x 16 description for each numeric displayed "
              "value\n  * Scroll keys to enter new values and enter key to send the value to "
              "PLC\n  * EMI filtered Power Supply to reduce the communciation problems\n");
    list.setCurrentRow(0);
    EXPECT_EQ(dialog.description()->toPlainText(),
              "  * 2 x 20 with 5 user defined  buttons and LED's\n  * Scroll data entry\n  * "
              "Built in Menu System\n  * EMI filtered Power Supply to reduce communication "
              "problems\n");
}

TEST_F(SelectPanelTest, ArrowKeysChooseAndEnterConfirms) {
    test::guiApplication();
    CBitmapDlg dialog(VyDuo);
    dialog.show();
    QListWidget& list = *dialog.modelList();
    // The list has the focus as soon as the dialog is shown, so the arrow keys work without a
    // click.
    EXPECT_EQ(dialog.focusWidget(), &list);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    // Two steps down from row 0 end in row 2, which is VyDuoP.
    EXPECT_EQ(dialog.selectedModel(), VyDuoP);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SelectPanelTest, DoubleClickingAModelIsOk) {
    test::guiApplication();
    CBitmapDlg dialog(VyDuo);
    dialog.show();
    QListWidget& list = *dialog.modelList();
    // The rectangle is in the viewport's coordinates, which is why the mouse events go to the
    // viewport and not to the list. It is taken after show(), when the rows have been laid out.
    const QRect row = list.visualItemRect(list.item(3));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedModel(), VyQuad);
}

// Model switches and whether they ask first.
struct SwitchCase {
    const char* name;
    PANEL_TYPE from;
    PANEL_TYPE to;
    // Messages on the panel before the switch; how many remain is worked out in the test.
    int messages;
    std::optional<MessageAnswer> answer;  // none: no question expected
    // Whether the panel has the new model afterwards. It also decides if the document counts as
    // modified.
    bool switched;
};

// A question is due when the panel has messages and VySP is on either side of the switch. The rows
// cover both directions, both answers and the two reasons for not asking: no messages, or no VySP
// involved.
const SwitchCase kSwitches[] = {
    {"text to text keeps the messages", VyQuad, VyDuo, 3, std::nullopt, true},
    {"to the set-point model asks, No keeps all", VyDuo, VySP, 2, MessageAnswer::No, false},
    {"to the set-point model asks, Yes drops the messages", VyDuoP, VySP, 2, MessageAnswer::Yes,
     true},
    {"from the set-point model asks too", VySP, VyDuoL, 1, MessageAnswer::Yes, true},
    {"without messages nothing is asked", VyDuo, VySP, 0, std::nullopt, true},
    {"set-point without messages to text", VySP, VyQuad, 0, std::nullopt, true},
};

TEST_F(SelectPanelTest, ModelSwitchesAskOnlyWhenMessagesWouldBeLost) {
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.name);
        openProject(writeProjectFile("switch.kvx", {{1, c.from, c.messages}}, false));
        // The counter runs on through the whole loop, so each case is judged by the difference and
        // not by the total.
        const int modifiedBefore = host.modified;
        // Queued only where a question is expected.
        if (c.answer) hostUi().queueAnswer(*c.answer);
        DialogDriver driver;
        driver.then(choose(c.to));

        button("selectPanelTypeButton")->click();

        EXPECT_EQ(driver.stepsRun(), 1);
        const auto messages = hostUi().messages();
        if (c.answer) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, model_texts::kModelChangeQuestion);
            EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(messages[0].defaultButton, MessageAnswer::No);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        const PANEL_TYPE now = c.switched ? c.to : c.from;
        EXPECT_EQ(currentPanel()->model(), now);
        EXPECT_EQ(view->selectedModel(), now);
        EXPECT_EQ(document->isModified(), c.switched);
        EXPECT_EQ(host.modified - modifiedBefore, c.switched ? 1 : 0);
        const bool setPointInvolved = c.from == VySP || c.to == VySP;
        // Messages go only if the switch happened and VySP took part. VyDuoP to VySP with Yes
        // turns 2 into 0, VyDuo to VySP with No keeps 2, and VyQuad to VyDuo keeps 3.
        const int messagesLeft = c.switched && setPointInvolved ? 0 : c.messages;
        EXPECT_EQ(int(currentPanel()->messages().size()), messagesLeft);
        // Empties the recorded messages, or the next case would count this one's question as its
        // own.
        hostUi().clear();
    }
}

TEST_F(SelectPanelTest, TheSameModelOrCancelChangesNothing) {
    newProject();
    // Kept as a pointer to show later that the panel is still the same object and was not replaced
    // by an equal one.
    const TVyPanel* before = currentPanel();
    DialogDriver driver;
    // A new project starts with VyDuo, so the first round confirms the model already there and the
    // second cancels.
    driver.then(choose(VyDuo)).then([](QDialog& d) { test::pressCancel(d); });
    button("selectPanelTypeButton")->click();
    button("selectPanelTypeButton")->click();
    EXPECT_EQ(driver.stepsRun(), 2);
    EXPECT_EQ(currentPanel(), before);
    EXPECT_FALSE(document->isModified());
    EXPECT_EQ(host.modified, 0);
    EXPECT_TRUE(view->nothingEdited());
}

// Choosing a model is no edit: a change of PLC asks no question afterwards.
TEST_F(SelectPanelTest, ChoosingAModelOfANewProjectLeavesItUnedited) {
    newProject();
    DialogDriver driver;
    driver.then(choose(VyQuad));
    button("selectPanelTypeButton")->click();
    EXPECT_EQ(currentPanel()->model(), VyQuad);
    // The two flags part here: the document has changed and needs saving, yet nothingEdited()
    // still holds.
    EXPECT_TRUE(document->isModified());
    EXPECT_TRUE(view->nothingEdited());
}

}  // namespace
}  // namespace kalvo::editors
