// View PLC addresses: the top group by model, the table rows in their order,
// the hidden local password, the edit button and its refresh, remembered
// column widths, and printing through the listing printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "accessibility_probe.h"
#include "common/help_topics.h"
#include "common/settings_store.h"
#include "dialog_screens.h"
#include "editor_test_world.h"
#include "editors/address_fields/address_field.h"
#include "editors/address_view/view_address_dlg.h"
#include "editors/system_addresses/msg_general_dlg.h"
#include "gui_application.h"
#include "modal_dialog.h"
#include "model/message_markers.h"
#include "model/project.h"
#include "staged_help.h"
#include "read_only_look.h"

namespace kalvo::editors {
namespace {

using test::EditorWorld;
using test::whenModalShown;

// A message whose text holds the markers of the items it uses.
TVyMessage& addMessage(TVyPanel& panel, std::int32_t number, bool plc, std::string text) {
    // The panel creates the message and keeps it; the reference returned is the panel's own
    // message, so a test can go on to set data items on it and the dialog will see them.
    TVyMessage& message = panel.addMessage();
    message.setNumber(number);
    message.setPlcMessage(plc);
    message.setText(std::move(text));
    return message;
}

// Each test builds a project, passes it to open() and then looks at the dialog from outside:
// panelItems() and rows() read the widgets, not the model, so they return what a user would see.
// The dialog is shown with show() and not run as a modal loop, so the test keeps control and can
// click, resize and read while the window is up. All the helpers need open() to have been called
// first.
class AddressView : public ::testing::Test {
  protected:
    // The application object must exist before a widget is created. The scripted user interface is
    // shared through EditorWorld, so messages left by an earlier test would otherwise turn up in
    // texts().
    void SetUp() override {
        test::guiApplication();
        EditorWorld::get().ui().clear();
    }

    // The project comes by value, so a test may keep its own pointer or pass project_ itself to
    // open the same project again: the parameter then holds its own share during the move. A
    // second call replaces the dialog of the first.
    CViewAddressDlg& open(std::shared_ptr<TVyProject> project) {
        project_ = std::move(project);
        dialog_ = std::make_unique<CViewAddressDlg>(*project_, *project_->currentPanel(),
                                                    EditorWorld::get().ui());
        dialog_->show();
        return *dialog_;
    }
    // What the top group shows: item name and address, in order.
    std::vector<std::pair<QString, QString>> panelItems() {
        // Works on the first group box found in the dialog. Each item is a label whose buddy is
        // its line edit; a label with another buddy or none fails the cast and is left out.
        std::vector<std::pair<QString, QString>> items;
        auto* group = dialog_->findChild<QGroupBox*>();
        for (auto* label : group->findChildren<QLabel*>()) {
            if (auto* field = qobject_cast<QLineEdit*>(label->buddy())) {
                items.emplace_back(label->text(), field->text());
            }
        }
        return items;
    }
    // Reads each cell through its item. A cell without an item would give a null pointer here, so
    // the table must fill every column of a row, with "N/A" or the like where there is nothing to
    // tell.
    std::vector<QStringList> rows() {
        std::vector<QStringList> out;
        QTableWidget& table = dialog_->table();
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column) {
                cells << table.item(row, column)->text();
            }
            out.push_back(cells);
        }
        return out;
    }

    // Declared before the dialog, because members are destroyed in reverse order: the dialog goes
    // first, while the project and the panel it was built on still exist.
    std::shared_ptr<TVyProject> project_;
    std::unique_ptr<CViewAddressDlg> dialog_;
};

// Every address of a message in its row order; items without an address or
// without a marker in the text give no row.
TEST_F(AddressView, ListsEachMessagesAddressesInOrder) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuoP);
    TVyPanel& panel = *project->currentPanel();
    // The marker of data item 1 stands in the text twice, around the decimal point, yet the item
    // gives a single row, N7:1.
    TVyMessage& full = addMessage(panel, 7, true,
                                  std::string("A ") + marker::DataItem1 + marker::DecimalPoint +
                                      marker::DataItem1 + " " + marker::DataItem2 + " " +
                                      marker::DataItem3);
    full.dataItem1().setAddressText("N7:1");
    // Protected but not by the local password gives "PLC" in the last column. The second message
    // leaves localPassword at its default and gives "LOCAL"; items without protection give "N/A".
    full.dataItem1().options().passwordProtected = true;
    full.dataItem1().options().localPassword = false;
    // The decimal point has an address of its own, which gets a row because the PLC controls it.
    // That row follows directly after its data item, so N7:2 comes before N7:3 of data item 2.
    full.dataItem1().options().plcControlledDecimalPoint = true;
    full.dataItem1().decimalPointAddress().setAddressText("N7:2");
    full.dataItem2().setAddressText("N7:3");
    full.dataItem3().setAddressText("N7:4");
    // Number 256 does not appear in the table: a message that is not a PLC message shows "Local"
    // in that column. Its text also has the marker of data item 2, but that item gets no address
    // and so no row.
    TVyMessage& local = addMessage(panel, 256, false, std::string("B ") + marker::DataItem1 +
                                                          marker::DataItem2);
    local.dataItem1().setAddressText("N7:5");
    local.dataItem1().options().passwordProtected = true;
    // Read-only access turns "R/W" into "R" and leaves the password column alone, which still says
    // "LOCAL".
    local.dataItem1().options().accessType = access_type::ReadOnly;
    local.dataItem3().setAddressText("N7:6");  // no marker in the text: not used
    addMessage(panel, 8, true, "No data");

    open(project);
    // The item number counts through the whole table and does not start again with each message:
    // message 7 takes 1 to 4 and the local message goes on with 5.
    EXPECT_EQ(rows(), (std::vector<QStringList>{
                          {"1", "N7:1", "7", "Data 1", "R/W", "PLC"},
                          {"2", "N7:2", "7", "Decimal Point", "R", "N/A"},
                          {"3", "N7:3", "7", "Data 2", "R", "N/A"},
                          {"4", "N7:4", "7", "Data 3", "R", "N/A"},
                          {"5", "N7:5", "Local", "Data 1", "R", "LOCAL"},
                      }));
    QStringList headings;
    for (int column = 0; column < dialog_->table().columnCount(); ++column) {
        headings << dialog_->table().horizontalHeaderItem(column)->text();
    }
    EXPECT_EQ(headings, (QStringList{"ITEM No.", "Address", "Used in Message #", "Function",
                                     "Access Type", "Password"}));
}

TEST_F(AddressView, TheTopGroupFollowsThePanelModel) {
    using Items = std::vector<std::pair<QString, QString>>;
    // The text panels list their lines, two or four, then the button and LED words. VyDuoP adds
    // the annunciator and the two password items, while VySP has a single line and no edit button.
    // An item the model has but without an address is still listed, with an empty value.
    struct {
        PANEL_TYPE model;
        Items items;
        bool editButton;
    } const cases[] = {
        {panel_model::VyDuo,
         {{"Line one", "N7:1"}, {"Line two", ""}, {"Bit Write (Buttons)", "N7:9"},
          {"Bit Read (LED's)", ""}},
         true},
        {panel_model::VyQuad,
         {{"Line one", "N7:1"}, {"Line two", ""}, {"Line three", ""}, {"Line four", ""},
          {"Bit Write (Buttons)", "N7:9"}, {"Bit Read (LED's)", ""}},
         true},
        {panel_model::VyDuoP,
         {{"Line one", "N7:1"}, {"Line two", ""}, {"Bit Write (Buttons)", "N7:9"},
          {"Bit Read (LED's)", ""}, {"Bit Read (Annunciator Lights)", ""},
          {"Local password:", "*****"}, {"PLC Password Register:", "N7:8"}},
         true},
        {panel_model::VySP, {{"Line one", "N7:1"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(panelModelName(c.model));
        auto project = EditorWorld::get().newProject("Orvane", c.model);
        TVyPanel& panel = *project->currentPanel();
        // The same addresses and password are set on every model. An item missing from the group
        // is therefore missing because of the model, not because it is empty: N7:8 is set on VyDuo
        // too, but only VyDuoP shows it.
        panel.lineRegisters()[0].setAddressText("N7:1");
        panel.buttonsLeds().buttonWord().setAddressText("N7:9");
        panel.plcPasswordRegister().setAddressText("N7:8");
        panel.setLocalPassword(1234);
        open(project);
        EXPECT_EQ(panelItems(), c.items);
        // isVisible() is true only for a widget whose window is shown as well, so this check
        // depends on open() having called show().
        EXPECT_EQ(dialog_->editButton().isVisible(), c.editButton);
    }
}

// The local password is a secret: a set one shows as stars, none as nothing.
TEST_F(AddressView, NeverShowsTheLocalPasswordInTheClear) {
    // Zero stands for no password and shows an empty field. 4711 has four digits but gives five
    // stars, so the field does not tell the length.
    for (const auto& [password, shown] : {std::pair{0, ""}, std::pair{4711, "*****"}}) {
        // Of the models in the test above, VyDuoP is the one with a "Local password:" item.
        auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuoP);
        project->currentPanel()->setLocalPassword(password);
        open(project);
        for (const auto& [name, value] : panelItems()) {
            if (name == "Local password:") {
                EXPECT_EQ(value, shown);
            }
        }
        // Goes through every line edit of the dialog, not just the top group, so the digits may
        // not turn up in another field either.
        for (auto* field : dialog_->findChildren<QLineEdit*>()) {
            EXPECT_FALSE(field->text().contains("4711"));
            // Nothing here is edited: no field looks editable.
            EXPECT_TRUE(test::looksReadOnly(field));
        }
    }
}

TEST_F(AddressView, ShowsTheCountsAndNames) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuo);
    project->setFileName("plant.kvx");
    addMessage(*project->currentPanel(), 1, true, "One");
    addMessage(*project->currentPanel(), 2, true, "Two");
    CViewAddressDlg& dialog = open(project);
    const auto tree = test::accessibleTree(&dialog);
    // Finds a label by its whole text and returns the text of the line edit that is its buddy. The
    // match is exact, which is why the label of the project name must be given with its leading
    // blanks.
    const auto value = [&](const char* label) {
        for (auto* name : dialog.findChildren<QLabel*>()) {
            if (name->text() == label) return qobject_cast<QLineEdit*>(name->buddy())->text();
        }
        // A text no field holds, so that a renamed label fails with a clear message instead of
        // looking like an empty field.
        return QString("(no label)");
    };
    // The count is padded on the left: two messages show as two blanks and a 2.
    EXPECT_EQ(value("Total Number of messages (OUT OF 256)"), "  2");
    EXPECT_EQ(value("Project PLC(s)/controllers(s):"),
              QString::fromStdString(project->plc().name));
    EXPECT_EQ(value("                     Project Name:"), "plant.kvx");
    EXPECT_EQ(dialog.windowTitle(), "View PLC addresses");
    // The help topic is stored as a property on the dialog itself; the test of the screen reader
    // names checks that help really opens with it.
    EXPECT_EQ(dialog.property(help::kTopicProperty).toString(),
              QString::fromUtf8(help::kAddressDatabase.data()));
}

TEST_F(AddressView, TheEditButtonOpensTheSetupAndRefreshesTheTopGroup) {
    CViewAddressDlg& dialog = open(EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
    ASSERT_TRUE(dialog.editButton().isEnabled());
    // Must be set up before the click. The click does not return until the setup dialog is closed,
    // so code after it would come too late to type or accept.
    whenModalShown<CMsgGeneralDlg>([](CMsgGeneralDlg& setup) {
        auto* line1 = qobject_cast<QLineEdit*>(setup.addressField(0).widget());
        QTest::keyClicks(line1, "n7:12");
        setup.accept();
    });
    QTest::mouseClick(&dialog.editButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.systemAddressesChanged());
    // The view is still open and was not built again: the top group itself took the new address.
    // The next line checks that the panel holds it too. The typed "n7:12" is stored in capitals.
    EXPECT_EQ(panelItems().front(), std::make_pair(QString("Line one"), QString("N7:12")));
    EXPECT_EQ(project_->currentPanel()->lineRegisters()[0].address(), "N7:12");

    // Closes the first view before the same project is opened again. The flag belongs to one
    // dialog, so the new one starts without the change made above.
    dialog_.reset();
    CViewAddressDlg& again = open(project_);
    // Rejecting the setup must leave the flag unset, since the caller would otherwise take the
    // project as changed.
    whenModalShown<QDialog>([](QDialog& setup) { setup.reject(); });
    QTest::mouseClick(&again.editButton(), Qt::LeftButton);
    EXPECT_FALSE(again.systemAddressesChanged());
}

TEST_F(AddressView, RemembersColumnWidthsWhenClosedWithOk) {
    CViewAddressDlg& dialog = open(EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
    // Two columns get widths of their own, so a mix-up between columns would show: column 1 must
    // come back as 171 and column 3 as 133.
    dialog.table().horizontalHeader()->resizeSection(1, 171);
    dialog.table().horizontalHeader()->resizeSection(3, 133);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The number in the key is the column index, counted from 0. The last argument is the value
    // for a missing key, so a width that was not saved would read as 0.
    EXPECT_EQ(UserSettings().integer("View Address Control", "Width 1", 0), 171);
    EXPECT_EQ(UserSettings().integer("View Address Control", "Width 3", 0), 133);

    // A second dialog on the same project, to prove that the saved widths are also applied on
    // opening.
    open(project_);
    EXPECT_EQ(dialog_->table().horizontalHeader()->sectionSize(1), 171);
    EXPECT_EQ(dialog_->table().horizontalHeader()->sectionSize(3), 133);
}

TEST_F(AddressView, PrintAsksForAPrinter) {
    CViewAddressDlg& dialog = open(EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
    ASSERT_TRUE(dialog.printButton().isEnabled());
    bool asked = false;
    // Waits for a dialog of any kind, so that a wrong one is closed too and does not block the
    // click. The cast then tells whether it was the print dialog; with no dialog at all, asked
    // stays false.
    whenModalShown<QDialog>([&asked](QDialog& shown) {
        asked = qobject_cast<QPrintDialog*>(&shown) != nullptr;
        shown.reject();
    });
    QTest::mouseClick(&dialog.printButton(), Qt::LeftButton);
    EXPECT_TRUE(asked);
    // Turning down the print dialog is no error and must not bring up a message.
    EXPECT_EQ(EditorWorld::get().ui().texts(), std::vector<std::string>{});
}

// Tab visits the panel's items first, then the figures, the edit button,
// the table and the buttons, before and after a refresh.
TEST_F(AddressView, TheKeyboardReadsTheViewInOrder) {
    CViewAddressDlg& dialog = open(EditorWorld::get().newProject("Orvane", panel_model::VyDuo));
    dialog.activateWindow();
    // Keyboard focus belongs to the active window, so the test goes on only once the window system
    // has made this one active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The widgets Tab visits, in order, from the start of the window.
    const auto tabChain = [&dialog] {
        std::vector<QWidget*> visited;
        // The focus chain is a ring through all widgets of the window, so the walk ends when it is
        // back at the dialog. It also passes widgets Tab skips, such as labels and hidden or
        // disabled ones, and the condition leaves these out.
        for (QWidget* at = dialog.nextInFocusChain(); at != &dialog; at = at->nextInFocusChain()) {
            if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus)) {
                visited.push_back(at);
            }
        }
        return visited;
    };
    const auto check = [&](const std::vector<QWidget*>& chain) {
        // A widget that is not in the chain gets the position chain.size(), behind all others. The
        // last check below relies on this.
        auto position = [&chain](QWidget* widget) {
            return std::find(chain.begin(), chain.end(), widget) - chain.begin();
        };
        const auto items = dialog.findChild<QGroupBox*>()->findChildren<QLineEdit*>();
        // VyDuo has four items: two lines, the button word and the LED word.
        ASSERT_EQ(items.size(), 4);
        for (int i = 1; i < items.size(); ++i) {
            // The items must follow each other with nothing between them, in the order in which
            // the group holds them.
            EXPECT_EQ(position(items[i]), position(items[i - 1]) + 1);
        }
        EXPECT_EQ(position(items.front()), 0);
        EXPECT_LT(position(items.back()), position(&dialog.editButton()));
        EXPECT_LT(position(&dialog.editButton()), position(&dialog.table()));
        EXPECT_LT(position(&dialog.table()), position(&dialog.printButton()));
        // Proves that the print button is in the chain at all. As the widgets checked before it
        // have smaller positions, they are then known to be in it too.
        EXPECT_LT(position(&dialog.printButton()), static_cast<long>(chain.size()));
    };
    check(tabChain());
    whenModalShown<QDialog>([](QDialog& setup) { setup.accept(); });
    QTest::mouseClick(&dialog.editButton(), Qt::LeftButton);
    // The chain is collected again, since the refresh fills the group anew and the first list of
    // pointers need not match its widgets any more.
    check(tabChain());
}

TEST_F(AddressView, EveryControlIsNamedForAScreenReader) {
    for (bool tagNames : {false, true}) {
        SCOPED_TRACE(tagNames ? "tag-name form" : "address form");
        auto project = tagNames ? EditorWorld::get().korvoProject(panel_model::VyDuoP)
                                : EditorWorld::get().newProject("Orvane", panel_model::VyDuoP);
        TVyPanel& panel = *project->currentPanel();
        // The tag-name form stores a name next to the address. The view then shows the name in
        // place of the address, both in the top group and in the table, as the checks after open()
        // expect.
        panel.lineRegisters()[0].setAddressText(tagNames ? "D,5,3,0" : "N7:1");
        panel.lineRegisters()[0].setTagName(tagNames ? "Line_1" : "");
        TVyMessage& message =
            addMessage(panel, 1, true, std::string("Level ") + marker::DataItem1 + marker::DataItem1);
        message.dataItem1().setAddressText(tagNames ? "D,5,12,0" : "N7:10");
        message.dataItem1().setTagName(tagNames ? "Tank_Level" : "");
        CViewAddressDlg& dialog = open(project);
        EXPECT_EQ(panelItems().front().second, tagNames ? "Line_1" : "N7:1");
        EXPECT_EQ(rows().front()[1], tagNames ? "Tank_Level" : "N7:10");

        const auto tree = test::accessibleTree(&dialog);
        for (const char* item : {"Line one", "Bit Write (Buttons)", "Local password:",
                                 "Total Number of messages (OUT OF 256)",
                                 "Project PLC(s)/controllers(s):", "Project Name:"}) {
            bool found = test::labelsControl(tree, item, QAccessible::EditableText);
            // Labels whose text begins with blanks are read without them.
            found = found || test::labelsControl(tree, QString("                     ") + item,
                                                 QAccessible::EditableText);
            EXPECT_TRUE(found) << item;
        }
        EXPECT_NE(test::findAccessible(tree, "PLC addresses of the messages", QAccessible::Table),
                  nullptr);
        // The edit button's name has the line breaks and blanks of its caption, so it must be
        // given here exactly as it stands on the button.
        for (const char* name : {"OK", "Print", "Help", "EDIT PANEL\n   SYSTEM\n       PLC\nADDRESSES"}) {
            EXPECT_NE(test::findAccessible(tree, name, QAccessible::Button), nullptr) << name;
        }
        // Each form gets its own picture name, so the second round does not replace the picture of
        // the first.
        test::grabDialog(&dialog, tagNames ? "address_view_tag_names" : "address_view");
        test::expectHelpOpens(&dialog, std::string(help::kAddressDatabase));
    }
}

}  // namespace
}  // namespace kalvo::editors
