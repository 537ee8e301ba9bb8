// The data items of a message against the staged plug-ins: addresses typed
// or picked, refusals with the focus on the field, the address limit, and
// pasting a message whose addresses the project's PLC does not take.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include "editors/address_view/view_address_dlg.h"
#include "editors/messages/message_clipboard.h"
#include "editors/messages/message_text_pane.h"
#include "editors/messages/message_texts.h"
#include "editors/messages/parsed_rich_edit.h"
#include "message_dialog_fixture.h"

namespace kalvo::editors::test {
namespace {

namespace texts = message_texts;

// Two positions of item 1 with the decimal point behind them, then one position each of items 2
// and 3: four addresses once the point is PLC-controlled.
const char* const kAllItems = "\xFF\xFF\xFC \xFE \xFD";

class DataItems : public MessageDialogTest {
  protected:
    // A failed assertion leaves just this helper, and the test goes on, so a failure here can be
    // followed by others.
    void editMessage(int row) {
        selectPlcRow(row);
        ASSERT_NE(dialog().pane().message(), nullptr);
    }
    void type(const char* label, const char* text) {
        auto* field = byLabel<QLineEdit>(label);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        // Selecting all makes the typed keys replace what the field held.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Message 1 with all three items and a PLC-controlled decimal point, its
    // four address fields typed in the order item 1, point, item 2, item 3.
    void editAllFourAddresses(const char* item1, const char* point, const char* item2,
                              const char* item3) {
        project();
        TVyMessage& message = addPlc(1, kAllItems);
        // Set before open(): the dialog works on its own copy of the lists, so a later change to
        // this message wouldn't reach the pane.
        message.dataItem1().options().plcControlledDecimalPoint = true;
        open();
        editMessage(0);
        type(texts::kItem1Address, item1);
        type(texts::kDecimalPointAddress, point);
        type(texts::kItem2Address, item2);
        type(texts::kItem3Address, item3);
    }
};

TEST_F(DataItems, TypedAddressesAreStoredInThePlcsNormalForm) {
    editAllFourAddresses("n7:5", "n7:6", "n7:7", "n7:8");
    auto* access = byLabel<QComboBox>(texts::kAccess);
    // The combo's entry 1 is the read-only access checked below.
    access->setCurrentIndex(1);
    ASSERT_TRUE(dialog().pane().acceptEdit());
    EXPECT_TRUE(shown().empty());
    const TVyMessage& stored = dialog().lists().plcAt(0);
    EXPECT_EQ(stored.dataItem1().address(), "N7:5");
    EXPECT_EQ(stored.dataItem1().decimalPointAddress().address(), "N7:6");
    EXPECT_TRUE(stored.dataItem1().options().plcControlledDecimalPoint);
    EXPECT_EQ(stored.dataItem1().options().accessType, access_type::ReadOnly);
    EXPECT_EQ(stored.dataItem2().address(), "N7:7");
    EXPECT_EQ(stored.dataItem3().address(), "N7:8");
    // Three items and the PLC-controlled point: the point's address counts like an item's.
    EXPECT_EQ(stored.addressCount(), 4);
}

struct RefusalCase {
    const char* name;
    const char* label;  // the field given a bad address
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class AddressRefusal : public DataItems, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AddressRefusal, FocusesTheFieldAndKeepsTheMessage) {
    editAllFourAddresses("N7:1", "N7:2", "N7:3", "N7:4");
    // Four good addresses come first, so the one field overwritten here is the sole reason for the
    // refusal.
    type(GetParam().label, "Q99");
    EXPECT_FALSE(dialog().pane().acceptEdit());
    EXPECT_FALSE(shown().empty()) << "the plug-in says why";
    EXPECT_EQ(QApplication::focusWidget(), byLabel<QWidget>(GetParam().label));
    const TVyMessage& stored = dialog().lists().plcAt(0);
    // An accept is all or nothing: with Item3 as the bad field, the valid N7:1 of item 1 isn't
    // stored either.
    EXPECT_TRUE(stored.dataItem1().address().empty());
    EXPECT_TRUE(stored.dataItem2().address().empty());
    EXPECT_TRUE(dialog().pane().isPending()) << "the pane stays as the user left it";
}

INSTANTIATE_TEST_SUITE_P(MessageText, AddressRefusal,
                         ::testing::Values(RefusalCase{"Item1", texts::kItem1Address},
                                           RefusalCase{"DecimalPoint", texts::kDecimalPointAddress},
                                           RefusalCase{"Item2", texts::kItem2Address},
                                           RefusalCase{"Item3", texts::kItem3Address}),
                         [](const auto& info) { return std::string(info.param.name); });

// 6 fixed addresses and 98 messages of three items: the panel is full.
TEST_F(DataItems, AnEditBeyondThreeHundredAddressesIsRefused) {
    project();
    addPlc(1, "x");
    // Numbers 2 to 99 are 98 messages, so 98 x 3 + 6 = 300.
    for (int number = 2; number <= 99; ++number) addPlc(number, "\xFF \xFE \xFD");
    open();
    editMessage(0);
    CParsedRichEdit& edit = dialog().pane().textField();
    edit.setFocus();
    // F6 puts a data item into a message that had none, which would be address 301.
    QTest::keyClick(&edit, Qt::Key_F6);
    EXPECT_FALSE(dialog().pane().acceptEdit());
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"Error T001: PLC Address count exceeds maximum limit"}));
    EXPECT_EQ(QApplication::focusWidget(), &edit);
    EXPECT_EQ(dialog().lists().plcAt(0).text(), "x");
}

// A message copied from a Korvo project: its item 1 address is not an
// Orvane address and is dropped; item 2's is kept.
TVyMessage foreignMessage(TVyPanel& panel) {
    TVyMessage message(panel);
    // The number isn't kept by a paste: behind a selected message 1 the copy becomes 2, not 40.
    message.setNumber(40);
    message.setPlcMessage(true);
    message.setText("Lvl \xFF\xFF\xFF \xFE\xFE");
    // Address and tag name match an entry of the Korvo project's map, so the same record is kept
    // there and stripped in an Orvane project.
    message.dataItem1().setAddressText("D,5,12,0");
    message.dataItem1().setTagName("Tank_Level");
    message.dataItem2().setAddressText("N7:3");
    message.dataItem2().setValueKind(value_kind::BinaryWord);
    return message;
}

TEST_F(DataItems, PasteDropsTheAddressesThePlcRejects) {
    project();
    addPlc(1);
    open();
    copyMessageToClipboard(foreignMessage(panel()));
    selectPlcRow(0);
    QTest::keyClick(&dialog().plcList(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(plcNumbers(), (std::vector<int>{1, 2}));
    const TVyMessage& pasted = dialog().lists().plcAt(1);
    // The markers stay in the text although item 1 has lost its address and tag name.
    EXPECT_EQ(pasted.text(), "Lvl \xFF\xFF\xFF \xFE\xFE");
    EXPECT_EQ(pasted.dataItem1().address(), "");
    EXPECT_EQ(pasted.dataItem1().tagName(), "");
    EXPECT_EQ(pasted.dataItem2().address(), "N7:3");
    EXPECT_EQ(pasted.dataItem2().valueKind(), value_kind::BinaryWord);
    // Pointers are compared: the pane shows the pasted entry of the lists itself.
    EXPECT_EQ(dialog().pane().message(), &pasted);
    EXPECT_TRUE(dialog().messagesChanged());
    // The address goes without a word, and the plug-in still speaks after.
    EXPECT_TRUE(shown().empty());
    TVyTag typed(project_.get());
    EXPECT_FALSE(typed.assignAddress("D,5,12,0", access_type::ReadOnly, false));
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"Error T02_3:  Invalid Address (Invalid File type)"}));
}

// The next number, 251, is below 256 and still refused: six local messages and 250 already make up
// 256.
TEST_F(DataItems, PastePastTheNumbersLocalsLeaveIsRefused) {
    project();
    addPlc(250);
    for (int i = 0; i < 6; ++i) addLocal(1, false);
    open();
    copyMessageToClipboard(foreignMessage(panel()));
    selectPlcRow(0);
    QTest::keyClick(&dialog().plcList(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plcNumbers(), (std::vector<int>{250}));
    // back() on an empty vector is undefined, hence the assertion; only the last message is
    // compared, so others may come before it.
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back(),
              "Error M003: Cannot add a message with message number greater than 256.");
}

// Entries are addressed by their flat index, in the order the tree shows them with the root at 0.
// At first Folder is 1 and Inside 2; the first paste lands at 2 and pushes Inside to 3, the second
// is added at 4.
TEST_F(DataItems, CopyFromTheListPastesIntoTheTreeAsALocalMessage) {
    project();
    TVyMessage& source = addPlc(3, "Copied \xFF");
    source.dataItem1().setAddressText("N7:9");
    addLocal(1, true, "Folder");
    addLocal(2, false, "Inside");
    open();
    selectPlcRow(0);
    QTest::keyClick(&dialog().plcList(), Qt::Key_C, Qt::ControlModifier);
    selectLocal(2);  // a message: the paste goes before it
    QTest::keyClick(&dialog().localTree(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(treeTexts(), (std::vector<std::string>{"0:Local Messages", "1:Folder",
                                                     "2:Copied \xFF", "2:Inside"}));
    const TVyMessage& pasted = *dialog().lists().localAt(2).message;
    // A paste into the tree clears the PLC flag and keeps the data item's address.
    EXPECT_FALSE(pasted.isPlcMessage());
    EXPECT_EQ(pasted.dataItem1().address(), "N7:9");
    selectLocal(1);  // a folder: the paste becomes its last child
    QTest::keyClick(&dialog().localTree(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(treeTexts().back(), "2:Copied \xFF");
    EXPECT_EQ(plcNumbers(), (std::vector<int>{3}));

    // Cut takes the message away without asking.
    selectLocal(2);
    QTest::keyClick(&dialog().localTree(), Qt::Key_X, Qt::ControlModifier);
    // Four local entries less the one cut; the root isn't counted.
    EXPECT_EQ(dialog().lists().localCount(), 3);
    EXPECT_TRUE(shown().empty());
}

// The tag-name form: each address is picked by its name and keeps the map's
// text; the blank entry leaves the item without an address.
TEST_F(DataItems, TagNamesArePickedFromTheMap) {
    // Set directly because project() creates an Orvane project, whose address fields are typed in;
    // this one offers the tag names of its map.
    project_ = EditorWorld::get().korvoProject(panel_model::VyQuad);
    addPlc(1, "\xFF\xFF \xFE");
    open();
    editMessage(0);
    auto* item1 = byLabel<QComboBox>(texts::kItem1Address);
    auto* item2 = byLabel<QComboBox>(texts::kItem2Address);
    ASSERT_NE(item1, nullptr);
    ASSERT_NE(item2, nullptr);
    EXPECT_FALSE(item1->isEditable());
    item1->setFocus();
    // The combo isn't editable, so the keys pick the entry that begins with Tank instead of
    // entering text.
    QTest::keyClicks(item1, "Tank");
    EXPECT_EQ(item1->currentText(), "Tank_Level");
    EXPECT_TRUE(dialog().pane().isPending());
    ASSERT_TRUE(dialog().pane().acceptEdit());
    const TVyMessage& stored = dialog().lists().plcAt(0);
    EXPECT_EQ(stored.dataItem1().tagName(), "Tank_Level");
    EXPECT_EQ(stored.dataItem1().address(), "D,5,12,0");
    // Item 2's combo was never touched, so its blank entry is accepted and stored as no address.
    EXPECT_EQ(stored.dataItem2().address(), "");
    EXPECT_TRUE(shown().empty());

    // A pasted record keeps the map's text in tag-name mode.
    copyMessageToClipboard(foreignMessage(panel()));
    dialog().plcList().setFocus();
    QTest::keyClick(&dialog().plcList(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dialog().lists().plcCount(), 2);
    EXPECT_EQ(dialog().lists().plcAt(1).dataItem1().address(), "D,5,12,0");
    EXPECT_EQ(dialog().lists().plcAt(1).dataItem1().tagName(), "Tank_Level");
}

}  // namespace
}  // namespace kalvo::editors::test

namespace kalvo::editors::test {
namespace {

// The database button stores the lists first, so the view lists the edit
// just accepted: one row per address of the message, in their order.
TEST_F(DataItems, TheDatabaseButtonShowsTheWorkingCopy) {
    project();
    TVyMessage& message = addPlc(4, kAllItems);
    message.dataItem1().options().plcControlledDecimalPoint = true;
    open();
    editMessage(0);
    type(texts::kItem1Address, "N7:1");
    type(texts::kDecimalPointAddress, "N7:2");
    type(texts::kItem2Address, "N7:3");
    type(texts::kItem3Address, "N7:4");
    ASSERT_TRUE(dialog().pane().acceptEdit());
    std::vector<QString> rows;
    // Armed before the click: the view runs modally, so mouseClick() doesn't return until it
    // closes, and the rows are read from inside its event loop. That is also why capturing rows by
    // reference holds.
    onNextModal<CViewAddressDlg>([&rows](CViewAddressDlg& view) {
        QTableWidget& table = view.table();
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            // A cell without an item gives an empty string, so a column keeps its place in the
            // joined row.
            for (int column = 0; column < table.columnCount(); ++column) {
                cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
            }
            rows.push_back(cells.join('|'));
        }
        // Without this the modal loop would go on and the click would never return.
        view.accept();
    });
    QTest::mouseClick(button(texts::kDatabase), Qt::LeftButton);
    ASSERT_EQ(rows.size(), 4u);
    // Each row starts with its running number, the address, the message number 4 and the use of
    // the address; the columns behind these are left unchecked.
    EXPECT_TRUE(rows[0].startsWith("1|N7:1|4|Data 1")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith("2|N7:2|4|Decimal Point")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith("3|N7:3|4|Data 2")) << rows[2].toStdString();
    EXPECT_TRUE(rows[3].startsWith("4|N7:4|4|Data 3")) << rows[3].toStdString();
    // Read from the project and not the dialog: the button wrote to the working copy alone.
    EXPECT_EQ(panel().messages().front().dataItem1().address(), "")
        << "the document's project waits for OK";
}

}  // namespace
}  // namespace kalvo::editors::test
