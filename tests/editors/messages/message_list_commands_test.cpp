// The list and tree commands of Message edit as a user runs them: buttons,
// keys and the answers to every question and refusal.
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeView>

#include "editors/messages/ins_msg_dlg.h"
#include "editors/messages/message_text_pane.h"
#include "editors/messages/message_texts.h"
#include "message_dialog_fixture.h"

namespace kalvo::editors::test {
namespace {

namespace texts = message_texts;

// The tests compare whole texts, so the blank line in the middle and the space after "programmed"
// are part of what is expected.
const std::string kM001 =
    "Error M001: Unable to add a new Message/Folder.\n\nPossible cause: All the available 256 "
    "messages have been programmed ";
const std::string kM003 = "Error M003: Cannot add a message with message number greater than 256.";

using Commands = MessageDialogTest;

// The PLC records go in as 10 and 2 and must come out as 2 and 10, so opening sorts them whatever
// their order in the project. The rows show the number padded to three digits.
TEST_F(Commands, OpensWithTheRootSelectedAndNothingCurrent) {
    project();
    addPlc(10, "ten");
    addPlc(2, "two");
    addLocal(1, true, "Folder");
    addLocal(2, false, "Inside");
    open();
    EXPECT_EQ(dialog().localTree().currentIndex().data().toString(), "Local Messages");
    // The focus check also accepts that no widget has the focus, because a test window that the
    // platform never activates has none.
    EXPECT_TRUE(dialog().localTree().hasFocus() || QApplication::focusWidget() == nullptr);
    // The list has a current row here while the text pane still has no message: a row in the list
    // alone does not put its message in the pane.
    EXPECT_EQ(dialog().plcList().currentIndex().row(), 0);
    EXPECT_EQ(dialog().pane().message(), nullptr);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{2, 10}));
    EXPECT_EQ(treeTexts(), (std::vector<std::string>{"0:Local Messages", "1:Folder", "2:Inside"}));
    EXPECT_EQ(dialog().plcList().model()->index(0, 0).data().toString(), "002: two");
    // 10 (the highest PLC number: 8 blank messages count) plus two tree entries.
    EXPECT_EQ(byLabel<QLabel>("Total Number of messages (Of 256)")->text(), " 12");
    EXPECT_FALSE(button(texts::kInsertFolder)->isEnabled()) << "nothing goes before the root";
    EXPECT_FALSE(button(texts::kDeleteLocal)->isEnabled());
}

// One press of Add next. A selectedRow of -1 keeps the selection the dialog opened with, and an
// empty messages list means that the add must succeed.
struct AddNextCase {
    const char* name;
    std::vector<int> plc;
    int locals;
    int selectedRow;
    std::vector<int> after;
    std::vector<std::string> messages;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const AddNextCase& c, std::ostream* out) {
    *out << c.name;
}

class AddNext : public Commands, public ::testing::WithParamInterface<AddNextCase> {};

TEST_P(AddNext, NumbersAndRefusals) {
    const AddNextCase& c = GetParam();
    project();
    for (int number : c.plc) addPlc(number);
    for (int i = 0; i < c.locals; ++i) addLocal(1, false);
    open();
    if (c.selectedRow >= 0) selectPlcRow(c.selectedRow);
    QTest::mouseClick(button(texts::kAddNextPlc), Qt::LeftButton);
    EXPECT_EQ(plcNumbers(), c.after);
    EXPECT_EQ(shown(), c.messages);
    // A refusal has to leave the dialog unmodified, so the changed flag must be the exact opposite
    // of a message having been shown.
    EXPECT_EQ(dialog().messagesChanged(), c.messages.empty());
    if (c.messages.empty()) {
        // This one is an ASSERT because the next line dereferences the pointer.
        ASSERT_NE(dialog().pane().message(), nullptr) << "the new message is current";
        EXPECT_EQ(dialog().pane().message()->text(), "New");
    }
}

// Counts from 1 up to and including last, so upTo(200) gives 200 records without a gap.
std::vector<int> upTo(int last) {
    std::vector<int> numbers;
    for (int n = 1; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

// Row 2 of {1, 2, 5, 6, 7} holds 5; 6 and 7 are taken, so 8 comes next. Six tree entries leave 256
// - 6 = 250 as the highest PLC number, so 251 is refused with M003 although the panel holds just
// seven records. With 200 PLC messages and 56 tree entries the 256 records are used up, and M001
// is shown rather than M003, although 201 would be above the limit of 200 as well.
INSTANTIATE_TEST_SUITE_P(
    MessageEdit, AddNext,
    ::testing::Values(
        AddNextCase{"FirstMessageIsOne", {}, 0, -1, {1}, {}},
        AddNextCase{"StepsPastUsedNumbers", {1, 2, 5, 6, 7}, 0, 2, {1, 2, 5, 6, 7, 8}, {}},
        AddNextCase{"FillsTheGapAfterTheSelectedRow", {1, 2, 5}, 0, 1, {1, 2, 3, 5}, {}},
        AddNextCase{"SixLocalsStopAt250", {250}, 6, 0, {250}, {kM003}},
        AddNextCase{"FullPanel", upTo(200), 56, 0, upTo(200), {kM001}}),
    [](const auto& info) { return std::string(info.param.name); });

// Between 1 and 3 there is one free number, 2, so there is nothing to ask. The new message takes
// row 1, and the second half checks the button again with 2 selected, where 1 and 2 leave no room.
TEST_F(Commands, InsertTakesTheNumberBelowASmallGapWithoutAsking) {
    project();
    addPlc(1);
    addPlc(3);
    open();
    selectPlcRow(1);
    ASSERT_TRUE(button(texts::kInsertPlc)->isEnabled());
    QTest::mouseClick(button(texts::kInsertPlc), Qt::LeftButton);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(shown().empty());
    selectPlcRow(1);
    EXPECT_FALSE(button(texts::kInsertPlc)->isEnabled()) << "no gap before 2 any more";
}

// Before 9 after 4 the user picks a number; M005 keeps the question open.
TEST_F(Commands, InsertAsksForANumberInsideAWideGap) {
    // The gap holds 5 to 8. The neighbours 4 and 9 named in the prompt are themselves not allowed.
    project();
    addPlc(4);
    addPlc(9);
    open();
    selectPlcRow(1);
    QString prompt;
    // The handler is set up before the click because the question is answered while the click is
    // still being handled. The prompt is copied out so that it can be checked once the question is
    // gone.
    onNextModal<CInsMsgDlg>([&prompt](CInsMsgDlg& ask) {
        auto* field = ask.findChild<QLineEdit*>();
        prompt = ask.findChild<QLabel*>()->text();
        // The proposal is the number just below the selected message: 9 - 1 = 8.
        EXPECT_EQ(field->text(), "8");
        field->setText("9");
        QTest::keyClick(field, Qt::Key_Return);  // refused: not below 9
        EXPECT_TRUE(ask.isVisible());
        EXPECT_EQ(field->text(), "8") << "the field starts again";
        // 6 differs from the proposed 8, so the final list shows that the typed number was used
        // and not the default.
        field->setText("6");
        QTest::keyClick(field, Qt::Key_Return);
    });
    QTest::mouseClick(button(texts::kInsertPlc), Qt::LeftButton);
    EXPECT_EQ(prompt, "&Enter a message number between 4 and 9:");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Error M005: Message number is out of range"}));
    EXPECT_EQ(plcNumbers(), (std::vector<int>{4, 6, 9}));
}

// With no row before the selected one, 0 serves as the lower neighbour. A first message 4 leaves 1
// to 3 and brings up the question; a first message 2 leaves just 1, which is taken without asking.
TEST_F(Commands, InsertBeforeTheFirstRow) {
    project();
    addPlc(4);
    open();
    selectPlcRow(0);
    onNextModal<CInsMsgDlg>([](CInsMsgDlg& ask) {
        EXPECT_EQ(ask.findChild<QLabel*>()->text(), "&Enter a message number between 0 and 4:");
        ask.reject();
    });
    QTest::mouseClick(button(texts::kInsertPlc), Qt::LeftButton);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{4})) << "Cancel adds nothing";

    project();
    addPlc(2);
    open();
    selectPlcRow(0);
    QTest::mouseClick(button(texts::kInsertPlc), Qt::LeftButton);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{1, 2}));
}

// The Delete key and the button must lead to the same question. Each answer is queued before the
// action that asks for it.
TEST_F(Commands, DeletingAPlcMessageAsksFirst) {
    project();
    addPlc(1);
    addPlc(2);
    addPlc(3);
    open();
    selectPlcRow(1);
    ui().queueAnswer(MessageAnswer::No);
    QTest::keyClick(&dialog().plcList(), Qt::Key_Delete);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{1, 2, 3}));
    ui().queueAnswer(MessageAnswer::Yes);
    QTest::mouseClick(button(texts::kDeletePlc), Qt::LeftButton);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{1, 3}));
    // The parentheses matter: they build two copies of the text, one for the refused delete and
    // one for the confirmed one.
    EXPECT_EQ(shown(), (std::vector<std::string>(2, "Delete current message?")));
    EXPECT_EQ(dialog().plcList().currentIndex().row(), 0) << "the row before is selected";
}

// A folder with children goes with them after one question.
TEST_F(Commands, DeletingAFolderTakesItsSubtree) {
    project();
    addLocal(1, true, "Keep");
    addLocal(1, true, "Drop");
    addLocal(2, true, "Sub");
    addLocal(3, false, "Deep");
    addLocal(2, false, "Leaf");
    addLocal(1, false, "After");
    open();
    // Tree positions count from the root at 0, so 2 is "Drop" and its subtree runs from 2 to 5.
    // Once those four records are gone, "After" moves up to position 2 and becomes current.
    selectLocal(2);
    ui().queueAnswer(MessageAnswer::Yes);
    QTest::keyClick(&dialog().localTree(), Qt::Key_Delete);
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"Delete current message and all its \nsub messages?"}));
    EXPECT_EQ(treeTexts(), (std::vector<std::string>{"0:Local Messages", "1:Keep", "1:After"}));
    EXPECT_EQ(dialog().localTree().currentIndex().data().toString(), "After");
    EXPECT_EQ(byLabel<QLabel>("Total Number of messages (Of 256)")->text(), "  2");
}

TEST_F(Commands, TreeAddAndInsertFollowTheSelection) {
    project();
    addLocal(1, true, "F");
    addLocal(2, true, "G");
    addLocal(3, true, "H");
    open();
    // Folders go no deeper than depth 3 and messages no deeper than 4, so below this folder a
    // message still fits but another folder does not.
    selectLocal(3);  // a folder at depth 3
    EXPECT_FALSE(button(texts::kAddLocalFolder)->isEnabled());
    // The new message becomes current, and the button states that follow are those for it.
    // Inserting puts a sibling at the same depth, which is why a folder is refused before a
    // message at depth 4.
    QTest::mouseClick(button(texts::kAddLocalMessage), Qt::LeftButton);
    EXPECT_EQ(treeTexts().back(), "4:New");
    // A message at depth 4 allows only Insert message and Delete.
    EXPECT_FALSE(button(texts::kAddLocalFolder)->isEnabled());
    EXPECT_FALSE(button(texts::kAddLocalMessage)->isEnabled());
    EXPECT_FALSE(button(texts::kInsertFolder)->isEnabled());
    EXPECT_TRUE(button(texts::kInsertLocalMessage)->isEnabled());
    EXPECT_TRUE(button(texts::kDeleteLocal)->isEnabled());

    // "F" is at position 1. The new folder takes its place at depth 1, and "F" moves down together
    // with everything below it.
    selectLocal(1);
    QTest::mouseClick(button(texts::kInsertFolder), Qt::LeftButton);
    EXPECT_EQ(treeTexts(), (std::vector<std::string>{"0:Local Messages", "1:New", "1:F", "2:G",
                                                     "3:H", "4:New"}));
    EXPECT_TRUE(dialog().messagesChanged());
}

// The tree goes by the shown count, 250 + 6 = 256, although the panel holds seven records. Add
// next with the same numbers is refused with M003 instead, as in the case SixLocalsStopAt250.
TEST_F(Commands, TheTreeIsFullAtTheShownCount) {
    project();
    addPlc(250);  // 249 blank messages count
    for (int i = 0; i < 6; ++i) addLocal(1, false);
    open();
    selectLocal(0);
    QTest::mouseClick(button(texts::kAddLocalFolder), Qt::LeftButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{kM001}));
    EXPECT_EQ(dialog().lists().localCount(), 6);
}

TEST_F(Commands, OkPutsThePanelBackNumberedAndCancelAsks) {
    auto edited = project();
    addPlc(5);
    open();
    // The folder added under the root becomes current, so the message added next lands inside it.
    // The level of 2 checked after OK depends on this.
    selectLocal(0);
    QTest::mouseClick(button(texts::kAddLocalFolder), Qt::LeftButton);
    QTest::mouseClick(button(texts::kAddLocalMessage), Qt::LeftButton);
    EXPECT_EQ(panel().messages().size(), 1u) << "nothing reaches the project before OK";

    // Answering No drops the edits and still closes the dialog; the project must stay unmodified.
    ui().queueAnswer(MessageAnswer::No);
    QTest::mouseClick(button(texts::kCancel), Qt::LeftButton);
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"Do you want to save the changes made to Messages?"}));
    EXPECT_EQ(dialog().result(), QDialog::Rejected);
    EXPECT_EQ(panel().messages().size(), 1u);
    EXPECT_FALSE(edited->isChanged());

    // The second round starts from the untouched panel, so the same two additions are made again
    // before OK.
    open();
    selectLocal(0);
    QTest::mouseClick(button(texts::kAddLocalFolder), Qt::LeftButton);
    QTest::mouseClick(button(texts::kAddLocalMessage), Qt::LeftButton);
    QTest::mouseClick(button(texts::kOk), Qt::LeftButton);
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    ASSERT_EQ(panel().messages().size(), 3u);
    // Tree entries are numbered downwards from 256 in tree order: the folder gets 256 and the
    // message inside it 255. The first local number is one above the highest PLC number, 5 + 1 =
    // 6.
    EXPECT_EQ(panel().messages()[1].number(), 256);
    EXPECT_EQ(panel().messages()[2].number(), 255);
    EXPECT_EQ(panel().messages()[2].level(), 2);
    EXPECT_EQ(panel().firstLocalMessageNumber(), 6);
    EXPECT_TRUE(edited->isChanged());
    EXPECT_EQ(&panel().messages()[0].panel(), &panel()) << "the records belong to the project";
}

// A plain QDialog closes on Escape and presses its default button on Return, and keys that a child
// widget ignores travel up to it. The keys are therefore sent to the tree and the list, where a
// user would press them.
TEST_F(Commands, EnterNeverClosesAndEscapeIsIgnored) {
    project();
    addPlc(1);
    open();
    QTest::keyClick(&dialog().localTree(), Qt::Key_Escape);
    QTest::keyClick(&dialog().plcList(), Qt::Key_Return);
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace kalvo::editors::test

#include "editors/factory/standard_editor_factory.h"

namespace kalvo::editors::test {
namespace {

// The main screen's "Messages" button: the editor opens on the selected
// port's panel and answers whether the project changed.
TEST_F(Commands, TheEditorFactoryRunsMessageEdit) {
    auto edited = project();
    addPlc(1);
    StandardEditorFactory factory;
    ASSERT_TRUE(factory.isAvailable(EditorKind::Messages));
    EditorContext context{edited, 1, ui(), nullptr};

    // Leaving without an edit must report no change. The second run adds a message through the
    // dialog's own method and accepts, which must report one.
    onNextModal<CMessageDlg>([](CMessageDlg& dialog) { dialog.reject(); });
    EXPECT_FALSE(factory.run(EditorKind::Messages, context));
    EXPECT_FALSE(edited->isChanged());

    onNextModal<CMessageDlg>([](CMessageDlg& dialog) {
        dialog.addNextPlcMessage();
        dialog.accept();
    });
    EXPECT_TRUE(factory.run(EditorKind::Messages, context));
    EXPECT_EQ(panel().messages().size(), 2u);
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace kalvo::editors::test

#include "common/help_topics.h"
#include "staged_help.h"

namespace kalvo::editors::test {
namespace {

TEST_F(Commands, HelpButtonsOpenTheirPages) {
    kalvo::test::StagedHelp& help = kalvo::test::stagedHelp();
    // The recorder is shared, so topics left by other tests have to go before the exact list is
    // compared.
    help.topics.clear();
    project();
    addPlc(4);
    // The gap between 4 and 9 has to be wide: with a single free number the question, and its help
    // button, would never appear.
    addPlc(9);
    open();
    QTest::mouseClick(button(texts::kHelp), Qt::LeftButton);
    QTest::mouseClick(button(texts::kFormatHelp), Qt::LeftButton);
    selectPlcRow(1);
    onNextModal<CInsMsgDlg>([](CInsMsgDlg& ask) {
        for (auto* candidate : ask.findChildren<QPushButton*>()) {
            if (candidate->text() == texts::kInsertHelp)
                QTest::mouseClick(candidate, Qt::LeftButton);
        }
        // The question has to be closed here, or the click that opened it would not return.
        ask.reject();
    });
    QTest::mouseClick(button(texts::kInsertPlc), Qt::LeftButton);
    EXPECT_EQ(help.topics, (std::vector<std::string>{std::string(help::kMessages),
                                                     std::string(help::kAddressFormats),
                                                     std::string(help::kInsertMessage)}));
    // F1 finds the page of the part with the focus.
    EXPECT_EQ(dialog().property(help::kTopicProperty).toString().toStdString(), help::kMessages);
    // The text pane carries its own topic, so F1 there leads to a different page than in the rest
    // of the dialog.
    EXPECT_EQ(dialog().pane().property(help::kTopicProperty).toString().toStdString(),
              help::kMessageText);
}

}  // namespace
}  // namespace kalvo::editors::test
