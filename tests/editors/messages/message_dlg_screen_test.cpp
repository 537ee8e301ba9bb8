// Message edit for a screen reader and the keyboard alone, and its pictures
// in both address-field forms (run with KALVO_SCREENS_DIR set, once more
// with QT_SCALE_FACTOR=2).
#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <QTreeView>
#include <algorithm>

#include "accessibility_probe.h"
#include "editors/messages/ins_msg_dlg.h"
#include "editors/messages/message_text_pane.h"
#include "editors/messages/message_texts.h"
#include "editors/messages/parsed_rich_edit.h"
#include "message_dialog_fixture.h"
#include "screen_grab.h"

namespace kalvo::editors::test {
namespace {

namespace texts = message_texts;
using kalvo::test::accessibleTree;
using kalvo::test::findAccessible;
using kalvo::test::grabScreen;
using kalvo::test::labelsControl;

struct FormCase {
    const char* name;
    bool tagNames;
};

void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.name;
}

// Every visible control lies inside the window and no two buttons or fields
// cover each other: what a cramped layout gets wrong first.
void expectLaidOut(QWidget& window) {
    std::vector<std::pair<QWidget*, QRect>> placed;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow()) continue;
        const QRect area(child->mapTo(&window, QPoint(0, 0)), child->size());
        EXPECT_TRUE(window.rect().contains(area))
            << child->metaObject()->className() << " " << child->accessibleName().toStdString();
        if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
            qobject_cast<QComboBox*>(child)) {
            placed.emplace_back(child, area);
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i].first->isAncestorOf(placed[j].first) ||
                placed[j].first->isAncestorOf(placed[i].first)) {
                continue;
            }
            EXPECT_FALSE(placed[i].second.intersects(placed[j].second))
                << placed[i].first->accessibleName().toStdString() << " / "
                << placed[j].first->accessibleName().toStdString();
        }
    }
}

class Screens : public MessageDialogTest, public ::testing::WithParamInterface<FormCase> {
  protected:
    // A panel as an engineer leaves it: PLC messages with data items, a
    // three-level menu, the second PLC message being edited.
    void openFilled() {
        if (GetParam().tagNames) {
            project_ = EditorWorld::get().korvoProject(panel_model::VyDuoP);
        } else {
            project(panel_model::VyDuoP);
        }
        addPlc(1, "Tank level \xFF\xFF\xFF\xFC\xFF%");
        TVyMessage& edited = addPlc(2, "Speed \xFF\xFF\xFF\xFF rpm \xFE\xFE");
        edited.dataItem1().options().passwordProtected = true;
        edited.dataItem1().setTagName("Motor_Speed");
        edited.dataItem1().setAddressText(GetParam().tagNames ? "D,5,6,0" : "N7:20");
        addPlc(5, "Alarm \xFD\xFD\xFD");
        addPlc(9, "Pump running");
        addLocal(1, true, "Settings");
        addLocal(2, true, "Limits");
        addLocal(3, false, "High \xFF\xFF\xFF");
        addLocal(2, false, "Contrast");
        addLocal(1, false, "About");
        open();
        dialog().localTree().expandAll();
        selectPlcRow(1);
    }
};

TEST_P(Screens, EveryControlHasTheNameOfItsLabel) {
    openFilled();
    const auto tree = accessibleTree(&dialog());
    struct Expected {
        QString name;
        QAccessible::Role role;
    };
    const std::vector<Expected> expected = {
        {texts::kMessageNumber, QAccessible::EditableText},
        {texts::kMessageText, QAccessible::EditableText},
        {texts::kMin, QAccessible::EditableText},
        {texts::kMax, QAccessible::EditableText},
        {texts::kAccess, QAccessible::ComboBox},
        {texts::kPassword, QAccessible::CheckBox},
        {texts::kDecimalPoint, QAccessible::CheckBox},
        {"Password source Local", QAccessible::RadioButton},
        {"Password source PLC", QAccessible::RadioButton},
        {texts::kPlcListName, QAccessible::List},
        {texts::kLocalTreeName, QAccessible::Tree},
        {"Add Local Folder", QAccessible::Button},
        {"Add Local Message", QAccessible::Button},
        {"Insert Folder", QAccessible::Button},
        {"Insert Message", QAccessible::Button},
        {"Delete", QAccessible::Button},
        {"Add next PLC Message", QAccessible::Button},
        {"Insert a PLC Message", QAccessible::Button},
        {"Delete", QAccessible::Button},
        {"Panel PLC Address Database", QAccessible::Button},
        {"Help for PLC Address Format", QAccessible::Button},
        {texts::kAccept, QAccessible::Button},
        {"OK", QAccessible::Button},
        {"CANCEL", QAccessible::Button},
        {texts::kHelp, QAccessible::Button},
        {"002: Speed 1111 rpm 22", QAccessible::ListItem},
        {"High 111", QAccessible::TreeItem},
    };
    for (const Expected& control : expected) {
        EXPECT_TRUE(labelsControl(tree, control.name, control.role))
            << control.name.toStdString() << " (role " << control.role << ")";
    }

    // Fields whose labels read alike: each label is tied to its own field
    // (a Linux screen reader names a list by its entry and reads the label
    // through that tie), and each field's name says its group.
    const std::vector<std::pair<const char*, QString>> shared = {
        {texts::kItem1Address, "DATA 1 (CTL + 1) PLC Address:"},
        {texts::kItem1DataType, "DATA 1 (CTL + 1) Data Type:"},
        {texts::kItem2Address, "DATA 2 (CTL + 2) PLC Address:"},
        {texts::kItem3Address, "DATA 3 (CTL + 3) PLC Address:"},
        {texts::kDecimalPointAddress, "Decimal Point PLC Address:"},
    };
    for (const auto& [label, name] : shared) {
        QWidget* field = byLabel<QWidget>(label);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->accessibleName(), name);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(node, nullptr);
        QStringList labels;
        for (const auto& [other, relation] : node->relations(QAccessible::Label)) {
            labels << other->text(QAccessible::Name);
        }
        EXPECT_TRUE(labels.contains(kalvo::test::withoutAccessKey(label)))
            << name.toStdString() << ": " << labels.join(", ").toStdString();
    }
    for (const char* group : {texts::kItem2Group, texts::kItem3Group}) {
        QWidget* box = nullptr;
        for (auto* candidate : dialog().findChildren<QGroupBox*>()) {
            if (candidate->title() == group) box = candidate;
        }
        ASSERT_NE(box, nullptr);
        QWidget* type = nullptr;
        for (auto* label : box->findChildren<QLabel*>()) {
            if (label->text() == texts::kDataType) type = label->buddy();
        }
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->accessibleName(), QString(group) + " Data Type:");
    }

    for (auto role : {QAccessible::Button, QAccessible::EditableText, QAccessible::ComboBox,
                      QAccessible::CheckBox, QAccessible::RadioButton}) {
        EXPECT_TRUE(kalvo::test::unnamed(tree, role).empty())
            << "unnamed controls of role " << role;
    }
}

TEST_P(Screens, EveryCommandWorksFromTheKeyboard) {
    openFilled();
    // Access keys of the buttons.
    selectLocal(0);
    // (A button's access key clicks it a moment later, as a press would.)
    QTest::keyClick(&dialog(), Qt::Key_O, Qt::AltModifier);  // Add Local Folder
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog().lists().localCount() == 6; }));
    dialog().plcList().setFocus();
    QTest::keyClick(&dialog(), Qt::Key_N, Qt::AltModifier);  // Add next PLC Message
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog().lists().plcCount() == 5; }));

    // The pop-up menu opens from the keyboard at the highlighted entry.
    selectLocal(6);
    QTest::keyClick(&dialog().localTree(), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList enabled;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled()) enabled << action->text();
    }
    // The new folder at depth 1 is selected; the clipboard holds no message;
    // a spreadsheet's messages can always be imported; the last command can
    // be taken back.
    EXPECT_EQ(enabled, (QStringList{"I&nsert Folder", "New &Folder", "Insert M&essage", "New &Message",
                                    "&Delete", "Impor&t Messages...", "&Undo Add PLC Message"}));
    grabScreen(menu, QStringLiteral("message_edit_tree_menu"));
    QTest::keyClick(menu, Qt::Key_F);  // New Folder
    EXPECT_EQ(dialog().lists().localCount(), 7);

    // The menu key's request names no place: the highlighted row it is.
    dialog().plcList().setFocus();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(&dialog().plcList(), &request);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().front()->text(), "&Cut ");
    menu->close();

    // From the text field: the data item keys, then Enter accepts.
    selectPlcRow(0);
    CParsedRichEdit& edit = dialog().pane().textField();
    QTest::keyClick(&dialog(), Qt::Key_X, Qt::AltModifier);  // Message Text
    EXPECT_EQ(QApplication::focusWidget(), &edit);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_F7);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_FALSE(dialog().pane().isPending());
    EXPECT_EQ(dialog().lists().plcAt(0).text().back(), '\xFD');
}

// Tab walks each list with its commands, then the pane, then OK.
TEST_P(Screens, TabVisitsTheListsThenThePane) {
    openFilled();
    dialog().localTree().setFocus();
    std::vector<QWidget*> visited;
    for (int step = 0;
         step < 60 && (visited.empty() || visited.front() != QApplication::focusWidget()); ++step) {
        visited.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    auto place = [&visited](QWidget* widget) {
        return std::find(visited.begin(), visited.end(), widget) - visited.begin();
    };
    const auto tree = place(&dialog().localTree());
    const auto addFolder = place(button(texts::kAddLocalFolder));
    const auto list = place(&dialog().plcList());
    const auto addNext = place(button(texts::kAddNextPlc));
    const auto number = place(byLabel<QWidget>(texts::kMessageNumber));
    const auto text = place(&dialog().pane().textField());
    const auto item1 = place(byLabel<QWidget>(texts::kItem1Address));
    const auto ok = place(button(texts::kOk));
    EXPECT_LT(tree, addFolder);
    EXPECT_LT(addFolder, list);
    EXPECT_LT(list, addNext);
    EXPECT_LT(addNext, number);
    EXPECT_LT(number, text);
    EXPECT_LT(text, item1);
    EXPECT_LT(item1, ok);
    EXPECT_LT(ok, static_cast<long>(visited.size()));
}

TEST_P(Screens, Pictures) {
    openFilled();
    const QString form = GetParam().tagNames ? "tag_names" : "addresses";
    expectLaidOut(dialog());
    grabScreen(&dialog(), "message_edit_" + form);

    // A folder as current entry, in a message-less panel of two lines.
    project_ = GetParam().tagNames ? EditorWorld::get().korvoProject(panel_model::VyDuoL)
                                   : project(panel_model::VyDuoL);
    addLocal(1, true, "Menu");
    open();
    selectLocal(1);
    expectLaidOut(dialog());
    grabScreen(&dialog(), "message_edit_folder_" + form);

    if (!GetParam().tagNames) {
        CInsMsgDlg ask(4, 9, ui());
        ask.show();
        expectLaidOut(ask);
        grabScreen(&ask, "insert_message");
    }
}

INSTANTIATE_TEST_SUITE_P(MessageEdit, Screens,
                         ::testing::Values(FormCase{"AddressForm", false},
                                           FormCase{"TagNameForm", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvo::editors::test
