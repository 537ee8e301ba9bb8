// The text pane of Message edit: the text field's keys and limits, the
// decimal point, the limits and number checks of accepting an edit, and the
// question when the selection moves away from a pending edit.
#include "editors/messages/message_text_pane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeView>

#include "editors/messages/message_preview.h"
#include "editors/messages/message_texts.h"
#include "editors/messages/parsed_rich_edit.h"
#include "message_dialog_fixture.h"
#include "readable_markers.h"

namespace kalvo::editors::test {
namespace {

namespace texts = message_texts;

// These texts are compared whole with what the dialog showed, so spacing and line breaks count:
// two spaces follow the colon in Z005 and M002, one in T003.
const std::string kZ005 = "Error Z005:  The Maximum message length has exceeded.";
const std::string kT003 = "Error T003: The value entered is invalid";
const std::string kM002 =
    "Error M002:  Invalid message number or this message number has already been configured";
const std::string kCaution =
    "CAUTION: When changing a message number to a higher number,\nall unused lower message numbers "
    "will be sent as \"blank\" messages\nwhen the program is transferred to the panel. Blank "
    "messages will be\ncounted as part of the maximum allowable messages (256 total)\n\nProceed?";

using kalvo::test::readableText;

// Shared steps for the tests below: opening the dialog on given messages and finding controls by
// the title or label the user sees. The parameterized suites derive from it too, so a change here
// reaches them as well.
class TextPane : public MessageDialogTest {
  protected:
    // Opens the dialog with PLC messages and makes the first current.
    CParsedRichEdit& editFirst(std::vector<std::pair<int, std::string>> messages) {
        project();
        for (auto& [number, text] : messages) addPlc(number, text);
        open();
        dialog().plcList().setFocus();
        // visualRect() answers in viewport coordinates, so the click has to go to the viewport and
        // not to the list itself.
        QTest::mouseClick(
            dialog().plcList().viewport(), Qt::LeftButton, {},
            dialog().plcList().visualRect(dialog().plcList().model()->index(0, 0)).center());
        // ASSERT_NE works only in functions returning void, and this one returns a reference, so a
        // failure here is recorded and the test runs on.
        EXPECT_NE(dialog().pane().message(), nullptr);
        CParsedRichEdit& edit = dialog().pane().textField();
        edit.setFocus();
        return edit;
    }
    // A title that matches no box is recorded as a failure naming it, and the result is then null.
    QGroupBox* group(const char* title) {
        for (auto* box : dialog().findChildren<QGroupBox*>()) {
            if (box->title() == QString::fromLatin1(title)) return box;
        }
        ADD_FAILURE() << "no group " << title;
        return nullptr;
    }
    QCheckBox* decimalPointBox() {
        for (auto* box : dialog().findChildren<QCheckBox*>()) {
            if (box->text() == QString::fromLatin1(texts::kDecimalPoint)) return box;
        }
        return nullptr;
    }
    // Goes through the button as a user would. Limits calls acceptEdit() on the pane instead,
    // because it needs the result.
    void accept() { QTest::mouseClick(button(texts::kAccept), Qt::LeftButton); }
};

// "T " and five positions make 7 characters, far below the 20 of a full text, so it is the limit
// of five positions for one item that stops the sixth F5. The item's group is disabled while the
// text holds no position of that item.
TEST_F(TextPane, F5SixTimesAddsFivePositions) {
    CParsedRichEdit& edit = editFirst({{1, "T "}});
    EXPECT_FALSE(group(texts::kItem1Group)->isEnabled());
    for (int press = 0; press < 6; ++press) QTest::keyClick(&edit, Qt::Key_F5);
    EXPECT_EQ(readableText(edit.markerText()), "T 11111");
    EXPECT_TRUE(group(texts::kItem1Group)->isEnabled());
    EXPECT_EQ(byLabel<QWidget>(texts::kMessageText), &edit);
    EXPECT_TRUE(dialog().pane().isPending());
    // The preview gives its content already in readable form, so no readableText() is needed here.
    EXPECT_EQ(dialog().findChild<MessagePreview*>()->accessibleDescription(), "T 11111");
    accept();
    EXPECT_EQ(readableText(dialog().lists().plcAt(0).text()), "T 11111");
    EXPECT_TRUE(shown().empty()) << "an empty address is accepted";
}

// Ctrl+1, F6, Ctrl+3 and F7 give the positions 1, 2, 3 and 3, and the typed "1x" follows them as
// plain characters. Ctrl+V must leave no trace in the result.
TEST_F(TextPane, KeysAddPositionsOfEachItemAndTypedDigitsArePlain) {
    CParsedRichEdit& edit = editFirst({{1, ""}});
    QTest::keyClick(&edit, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_F6);
    QTest::keyClick(&edit, Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_F7);
    QTest::keyClicks(&edit, "1x");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);  // no clipboard in the text
    EXPECT_EQ(readableText(edit.markerText()), "12331x");
    // readableText() shows a stored \xFF and a typed 1 alike, so only the raw character at index
    // 4, the fifth, tells them apart.
    EXPECT_EQ(edit.markerText()[4], '1') << "a typed 1 is plain text";
    EXPECT_TRUE(group(texts::kItem2Group)->isEnabled());
    EXPECT_TRUE(group(texts::kItem3Group)->isEnabled());
}

TEST_F(TextPane, AFullTextTakesNoPositionAndNoDecimalPoint) {
    // Two positions and 18 letters x make exactly 20 characters. With two of five positions used,
    // F5 can be refused here only for the length. The x also ends the escape before it, as it is
    // no hexadecimal digit; a letter from a to f would be read as part of the escape.
    CParsedRichEdit& edit = editFirst({{1, "\xFF\xFFxxxxxxxxxxxxxxxxxx"}});
    ASSERT_EQ(edit.markerText().size(), 20u);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_F5);
    QTest::keyClicks(&edit, "y");
    EXPECT_EQ(edit.markerText().size(), 20u);
    QCheckBox* box = decimalPointBox();
    // The box stays enabled although the text is full: the refusal comes as a message after the
    // click, and the box then goes back to unchecked.
    ASSERT_TRUE(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    // One message in all: F5 and the typed y were refused silently, and the box alone reports the
    // length.
    EXPECT_EQ(shown(), (std::vector<std::string>{kZ005}));
    EXPECT_EQ(edit.markerText().size(), 20u);
}

TEST_F(TextPane, DeletingTheLastItemOnePositionDisablesItsGroupAndTakesThePoint) {
    CParsedRichEdit& edit = editFirst({{1, "ab\xFF"}});
    QCheckBox* box = decimalPointBox();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(readableText(edit.markerText()), "ab1.");
    // Home and two steps right put the cursor between b and the position, so Delete takes the
    // position itself. The decimal point behind it was not deleted by hand; it goes because no
    // position is left for it.
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Right);
    QTest::keyClick(&edit, Qt::Key_Right);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(readableText(edit.markerText()), "ab");
    EXPECT_FALSE(group(texts::kItem1Group)->isEnabled());
    EXPECT_FALSE(box->isChecked());
}

// Address, box and text follow each other both ways: entering an address checks the box and puts
// the point at the end, "v11" becoming "v11.", and emptying the address undoes both.
TEST_F(TextPane, TypingADecimalPointAddressChecksTheBox) {
    CParsedRichEdit& edit = editFirst({{1, "v\xFF\xFF"}});
    auto* address = byLabel<QLineEdit>(texts::kDecimalPointAddress);
    ASSERT_NE(address, nullptr);
    address->setFocus();
    QTest::keyClicks(address, "N7:1");
    EXPECT_TRUE(decimalPointBox()->isChecked());
    EXPECT_EQ(readableText(edit.markerText()), "v11.");
    address->selectAll();
    QTest::keyClick(address, Qt::Key_Delete);
    EXPECT_FALSE(decimalPointBox()->isChecked());
    EXPECT_EQ(readableText(edit.markerText()), "v11");
}

struct DataTypeCase {
    const char* name;
    // A value kind serves here both as the kind stored in the message and as the row of the data
    // type box; in these cases 0 is BCD and 1 is binary.
    int fromKind;
    const char* maximum;
    int toKind;
    const char* expected;
};

// GoogleTest finds this through the parameter's namespace and prints the case name in failures;
// without it the struct would appear as raw bytes.
void PrintTo(const DataTypeCase& c, std::ostream* out) {
    *out << c.name;
}

class DataTypeChange : public TextPane, public ::testing::WithParamInterface<DataTypeCase> {};

// A maximum standing at the top of the old kind becomes the top of the new one: 65535 turns into
// 9999 on going to BCD, and 9999 into 65535 on going back. A value below the top, such as 500, is
// kept.
TEST_P(DataTypeChange, MovesATopMaximumAlong) {
    const DataTypeCase& c = GetParam();
    project();
    TVyMessage& message = addPlc(1, "\xFF");
    // The kind is set before open(), so the dialog starts out with it and the key press below is
    // the first change of type.
    message.dataItem1().setValueKind(c.fromKind);
    open();
    selectPlcRow(0);
    auto* type = byLabel<QComboBox>(texts::kItem1DataType);
    auto* maximum = byLabel<QLineEdit>(texts::kMax);
    maximum->setText(c.maximum);
    type->setFocus();
    // One key press moves the box by one row, so the two kinds of a case must be neighbours.
    QTest::keyClick(type, c.toKind > c.fromKind ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(type->currentIndex(), c.toKind);
    EXPECT_EQ(maximum->text().toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(MessageText, DataTypeChange,
                         ::testing::Values(DataTypeCase{"BinaryTopToBcd", 1, "65535", 0, "9999"},
                                           DataTypeCase{"BinaryBelowTopStays", 1, "500", 0, "500"},
                                           DataTypeCase{"BcdTopToBinary", 0, "9999", 1, "65535"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    const char* minimum;
    const char* maximum;
    int kind;
    // The label leads to the widget through byLabel(), so it has to be the exact label text of the
    // minimum or maximum field.
    const char* focused;  // label of the field that gets the focus; empty: accepted
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class Limits : public TextPane, public ::testing::WithParamInterface<LimitCase> {};

// With 70000 in both fields both are beyond 65535, and the focus on the minimum shows which is
// checked first. With 10 and 5 each is valid alone, and the maximum gets the blame for the wrong
// order. 10000 is one above the BCD top, while 65535 and two equal limits are accepted.
TEST_P(Limits, AreCheckedMinimumFirst) {
    const LimitCase& c = GetParam();
    project();
    addPlc(1, "\xFF").dataItem1().setValueKind(c.kind);
    open();
    selectPlcRow(0);
    byLabel<QLineEdit>(texts::kMin)->setText(c.minimum);
    byLabel<QLineEdit>(texts::kMax)->setText(c.maximum);
    // acceptEdit() must return true exactly for the cases that name no field.
    EXPECT_EQ(dialog().pane().acceptEdit(), std::string(c.focused).empty());
    const auto& options = dialog().lists().plcAt(0).dataItem1().options();
    if (std::string(c.focused).empty()) {
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(options.lowerLimit, std::atoi(c.minimum));
        EXPECT_EQ(options.upperLimit, std::atoi(c.maximum));
        EXPECT_TRUE(options.rangeGiven);
    } else {
        EXPECT_EQ(shown(), (std::vector<std::string>{kT003}));
        EXPECT_EQ(QApplication::focusWidget(), byLabel<QWidget>(c.focused));
        // A refused edit must write nothing, not even the limit that was valid, so the range still
        // counts as not given.
        EXPECT_FALSE(options.rangeGiven) << "the message stays as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(MessageText, Limits,
                         ::testing::Values(LimitCase{"MinAboveMax", "10", "5", 0, texts::kMax},
                                           LimitCase{"NegativeMin", "-1", "5", 0, texts::kMin},
                                           LimitCase{"BcdTop", "0", "10000", 0, texts::kMax},
                                           LimitCase{"MinAboveTop", "70000", "70000", 1,
                                                     texts::kMin},
                                           LimitCase{"BinaryTop", "10", "65535", 1, ""},
                                           LimitCase{"Equal", "5", "5", 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    const char* typed;
    // Answers to the questions the edit raises, in the order they are asked; a number refused
    // outright raises none.
    std::vector<MessageAnswer> answers;
    std::vector<std::string> messages;
    // The PLC numbers in list order. In {9, 252} the renumbered message has moved behind its
    // neighbour.
    std::vector<int> after;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.name;
}

class NumberChange : public TextPane, public ::testing::WithParamInterface<NumberCase> {};

// PLC messages 7 and 9 beside four local entries: 252 is the highest number.
TEST_P(NumberChange, IsCheckedAndConfirmed) {
    const NumberCase& c = GetParam();
    project();
    addPlc(7, "seven");
    addPlc(9, "nine");
    // Local entries count towards the 256 messages as well: 256 less 4 leaves 252, so 252 is
    // accepted and 253 refused though it is below 256.
    for (int i = 0; i < 4; ++i) addLocal(1, false);
    open();
    selectPlcRow(0);
    auto* number = byLabel<QLineEdit>(texts::kMessageNumber);
    number->setText(c.typed);
    // The question comes up while the key press below is being handled, so the answers must be
    // waiting before it.
    for (MessageAnswer answer : c.answers) ui().queueAnswer(answer);
    QTest::keyClick(number, Qt::Key_Return);  // Enter accepts the edit
    EXPECT_EQ(shown(), c.messages);
    EXPECT_EQ(plcNumbers(), c.after);
    // An unchanged list means the number was refused or the question answered with No. Both end
    // alike, with the old number back in the field and the focus on it.
    if (plcNumbers() == std::vector<int>{7, 9}) {
        EXPECT_EQ(number->text(), "7") << "the previous number comes back";
        EXPECT_EQ(QApplication::focusWidget(), number);
    } else {
        // The row's text begins with the number padded to three digits, "3" as "003". The current
        // row has to follow the message to its new place: as 252 it goes from the first row to the
        // second.
        EXPECT_EQ(dialog().plcList().currentIndex().data().toString().left(3),
                  QString(c.typed).rightJustified(3, '0'));
    }
}

INSTANTIATE_TEST_SUITE_P(
    MessageText, NumberChange,
    ::testing::Values(NumberCase{"Zero", "0", {}, {kM002}, {7, 9}},
                      NumberCase{"Above256", "257", {}, {kM002}, {7, 9}},
                      NumberCase{"AboveWhatLocalsLeave", "253", {}, {kM002}, {7, 9}},
                      NumberCase{"Taken", "9", {}, {kM002}, {7, 9}},
                      NumberCase{"LowerAsksToo", "3", {MessageAnswer::Yes}, {kCaution}, {3, 9}},
                      NumberCase{"HigherYes", "252", {MessageAnswer::Yes}, {kCaution}, {9, 252}},
                      NumberCase{"HigherNo", "12", {MessageAnswer::No}, {kCaution}, {7, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PendingCase {
    const char* name;
    MessageAnswer answer;
    const char* storedText;  // message 1 afterwards
    // The messages are numbered 1 and 2 in rows 0 and 1, so the expected row is this number less
    // one.
    int currentNumber;       // the current message afterwards
};

void PrintTo(const PendingCase& c, std::ostream* out) {
    *out << c.name;
}

class PendingEdit : public TextPane, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingEdit, IsSettledBeforeTheSelectionMoves) {
    const PendingCase& c = GetParam();
    CParsedRichEdit& edit = editFirst({{1, "one"}, {2, "two"}});
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "!");
    // Queued first, because changing the selection brings up the question before selectPlcRow()
    // returns.
    ui().queueAnswer(c.answer);
    selectPlcRow(1);
    EXPECT_EQ(shown(),
              (std::vector<std::string>{
                  "You have made changes to the current message. Do you want to save them?"}));
    EXPECT_EQ(dialog().lists().plcAt(0).text(), c.storedText);
    ASSERT_NE(dialog().pane().message(), nullptr);
    EXPECT_EQ(dialog().pane().message()->number(), c.currentNumber);
    // On Cancel the list's own selection has to go back to the first row too, or list and pane
    // would show different messages.
    EXPECT_EQ(dialog().plcList().currentIndex().row(), c.currentNumber - 1);
    // No drops the edit and Cancel leaves it unsaved, so neither may mark the messages as changed.
    EXPECT_EQ(dialog().messagesChanged(), c.answer == MessageAnswer::Yes);
}

INSTANTIATE_TEST_SUITE_P(MessageText, PendingEdit,
                         ::testing::Values(PendingCase{"YesAccepts", MessageAnswer::Yes, "one!", 2},
                                           PendingCase{"NoDiscards", MessageAnswer::No, "one", 2},
                                           PendingCase{"CancelStays", MessageAnswer::Cancel, "one",
                                                       1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextPane, OkAcceptsThePendingEditFirst) {
    CParsedRichEdit& edit = editFirst({{1, "one"}});
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_F5);
    // A minimum of 10 above a maximum of 5 makes the pending edit invalid, so the first OK must
    // stop at it.
    byLabel<QLineEdit>(texts::kMin)->setText("10");
    byLabel<QLineEdit>(texts::kMax)->setText("5");
    QTest::mouseClick(button(texts::kOk), Qt::LeftButton);
    EXPECT_TRUE(dialog().isVisible()) << "a refused edit keeps the dialog open";
    EXPECT_EQ(shown(), (std::vector<std::string>{kT003}));
    // Raising the maximum alone is enough, since the minimum of 10 is still in its field after the
    // refusal.
    byLabel<QLineEdit>(texts::kMax)->setText("50");
    QTest::mouseClick(button(texts::kOk), Qt::LeftButton);
    EXPECT_FALSE(dialog().isVisible());
    // Read from the panel and not from the dialog's lists, because OK is what stores them there.
    EXPECT_EQ(readableText(panel().messages().front().text()), "one1");
    EXPECT_EQ(panel().messages().front().dataItem1().options().upperLimit, 50);
}

TEST_F(TextPane, AFolderTakesNineteenCharactersAndNoPositions) {
    project();
    addLocal(1, true, "Folder");
    open();
    selectLocal(1);
    CParsedRichEdit& edit = dialog().pane().textField();
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_F5);
    QTest::keyClicks(&edit, "abcdefghijklmnopqrstuvwxyz");
    // "Folder" has 6 characters, so 13 of the 26 letters fit, a to m, which makes 19. The letters
    // follow "Folder" directly, so F5 added nothing before them.
    EXPECT_EQ(edit.markerText(), "Folderabcdefghijklm");
    EXPECT_FALSE(byLabel<QLineEdit>(texts::kMessageNumber)->isEnabled());
    EXPECT_EQ(byLabel<QLineEdit>(texts::kMessageNumber)->text(), "0");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(dialog().localTree().currentIndex().data().toString(), "Folderabcdefghijklm");
}

}  // namespace
}  // namespace kalvo::editors::test
