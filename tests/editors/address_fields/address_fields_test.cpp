// The two forms of an address field and the store step behind both, against
// the staged plug-ins: typed addresses are normalised by the plug-in, picked
// tag names keep the map's text, refusals leave the record as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <memory>

#include "editor_test_world.h"
#include "editors/address_fields/address_field_factory.h"
#include "editors/address_fields/address_store.h"
#include "editors/address_fields/data_type_list.h"
#include "gui_application.h"
#include "model/project.h"
#include "plcapi/plcapi.h"

namespace kalvo::editors {
namespace {

using test::EditorWorld;

// Base of the field tests. The EditorWorld is shared by the whole program, so its recorded
// messages outlive a test; SetUp clears them, and shown() then returns just what the current test
// caused. The application object is fetched first because no widget can be made without one.
class AddressFields : public ::testing::Test {
  protected:
    void SetUp() override {
        test::guiApplication();
        EditorWorld::get().ui().clear();
    }
    std::vector<std::string> shown() const { return EditorWorld::get().ui().texts(); }

    // A field of the project's form inside a window of its own.
    AddressField* fieldFor(const TVyProject& project) {
        // Replacing the window destroys the previous one with its child widgets. Finish with an
        // earlier field before calling this again.
        window_ = std::make_unique<QWidget>();
        AddressField* field = AddressFieldFactory(project).create(window_.get());
        field->widget()->setObjectName("field");
        return field;
    }

    std::unique_ptr<QWidget> window_;
};

// The form follows the project's tag-name mode and nothing else.
TEST_F(AddressFields, TheFactoryPicksTheFormFromTheTagNameMode) {
    auto typed = EditorWorld::get().newProject("Orvane", panel_model::VyQuad);
    auto picked = EditorWorld::get().korvoProject(panel_model::VyQuad);
    EXPECT_FALSE(AddressFieldFactory(*typed).tagNameForm());
    EXPECT_TRUE(AddressFieldFactory(*picked).tagNameForm());

    AddressField* text = fieldFor(*typed);
    // The typed form is checked completely before the second fieldFor call, which takes its window
    // away.
    EXPECT_NE(qobject_cast<QLineEdit*>(text->widget()), nullptr);
    EXPECT_FALSE(text->keepsText());
    AddressField* list = fieldFor(*picked);
    auto* combo = qobject_cast<QComboBox*>(list->widget());
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable()) << "tag names are picked, never typed";
    EXPECT_TRUE(list->keepsText());
}

// One row: the plug-in, the text typed, the access and value kind asked of storeAddress, and the
// expected outcome. A refused row expects "OLD", the address the test puts into the record
// beforehand.
struct TypedCase {
    const char* driver;
    const char* typed;
    std::int32_t access;
    std::int32_t valueKind;
    bool stored;
    const char* address;  // what the record holds afterwards
    std::vector<std::string> messages;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.driver << " \"" << c.typed << '"';
}

class TypedAddress : public AddressFields, public ::testing::WithParamInterface<TypedCase> {};

// Typed text goes through the plug-in and the host's checks; the record holds
// the normal form on success and its old address on failure.
TEST_P(TypedAddress, IsCheckedByThePlugInAndStoredInItsNormalForm) {
    const TypedCase& c = GetParam();
    auto project = EditorWorld::get().newProject(c.driver, panel_model::VyQuad);
    // A reference into the project's panel, so the checks at the end see what storeAddress wrote
    // there.
    TVyTag& record = project->currentPanel()->lineRegisters()[0];
    // A marker that no row types. It separates a record left alone from one that was emptied, as
    // the row with empty text stores "".
    record.setAddressText("OLD");
    record.setTagName("");

    AddressField* field = fieldFor(*project);
    field->showRecord(record);
    auto* edit = qobject_cast<QLineEdit*>(field->widget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "OLD");
    // Without this the typed characters would be added to "OLD".
    edit->clear();
    QTest::keyClicks(edit, c.typed);
    // The field's text is the tag name, a tab and the address. The typed form has no name, so the
    // text starts with the tab and still shows what was typed, not yet the normal form.
    EXPECT_EQ(field->fieldText(), std::string("\t") + c.typed);

    EXPECT_EQ(storeAddress(*field, record, c.access, c.valueKind), c.stored);
    EXPECT_EQ(record.address(), c.address);
    EXPECT_EQ(record.tagName(), "");
    // The value kind goes into the record together with the address: the "n7:0" row stores 1,
    // while a refused row stays at 0.
    EXPECT_EQ(record.valueKind(), c.stored ? c.valueKind : 0);
    EXPECT_EQ(shown(), c.messages);
}

// The normal form can change letter case (b3:4 to B3:4) or pad the number (v2000 to V02000). The
// bit address b3:4/2 and the file type q are refused with one message each. Empty text is no
// error: it is stored as an empty address without a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedAddress,
    ::testing::Values(
        TypedCase{"Orvane", "b3:4", PLC_ACCESS_READ_ONLY, 0, true, "B3:4", {}},
        TypedCase{"Orvane", "n7:0", PLC_ACCESS_READ_WRITE, 1, true, "N7:0", {}},
        TypedCase{"Orvane", "b3:4/2", PLC_ACCESS_READ_ONLY, 0, false, "OLD",
                  {"Error Z007: Discrete addresses are not allowed here."}},
        TypedCase{"Orvane", "q9:1", PLC_ACCESS_READ_ONLY, 0, false, "OLD", {"Error T02_3:  Invalid Address (Invalid File type)"}},
        TypedCase{"Tavlin", "v2000", PLC_ACCESS_READ_ONLY, 1, true, "V02000", {}},
        TypedCase{"Orvane", "", PLC_ACCESS_READ_ONLY, 1, true, "", {}}));

TEST_F(AddressFields, TheAddressFormFocusesWithTheWholeTextSelected) {
    auto project = EditorWorld::get().newProject("Orvane", panel_model::VyDuo);
    AddressField* field = fieldFor(*project);
    TVyTag record(project.get());
    record.setAddressText("N7:12");
    field->showRecord(record);
    window_->show();
    // A widget gains focus only in a window that is really up, so the test waits for it before
    // calling focus().
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    field->focus();
    auto* edit = qobject_cast<QLineEdit*>(field->widget());
    EXPECT_TRUE(edit->hasFocus());
    // With everything selected, the first key typed replaces the old address.
    EXPECT_EQ(edit->selectedText(), "N7:12");
}

TEST_F(AddressFields, OnlyTheUsersChangesCountAsEdits) {
    auto typed = EditorWorld::get().newProject("Orvane", panel_model::VyDuo);
    auto picked = EditorWorld::get().korvoProject(panel_model::VyDuo);
    // One loop for both forms. The record gets a name and an address, so the same setup suits the
    // list, which goes by the name, and the line edit, which shows the address.
    for (auto* project : {typed.get(), picked.get()}) {
        AddressField* field = fieldFor(*project);
        int edits = 0;
        field->onEdited([&edits] { ++edits; });
        TVyTag record(project);
        record.setAddressText("D,5,6,0");
        record.setTagName("Motor_Speed");
        field->showRecord(record);
        // Filling the field from a record changes the widget too, but must not be reported as an
        // edit.
        EXPECT_EQ(edits, 0);
        window_->show();
        field->focus();
        // In the tag-name list the Down key moves to the next entry, which is an edit. In a line
        // edit it changes no text, so the typed form needs a character as well.
        QTest::keyClick(field->widget(), Qt::Key_Down);
        if (!project->tagNameMode()) QTest::keyClicks(field->widget(), "1");
        // At least one, because a single action may be reported more than once.
        EXPECT_GE(edits, 1);
    }
}

// The tag-name form: the names of the applicable map, a blank entry first,
// sorted with letter case ignored.
TEST_F(AddressFields, TheTagNameListOffersTheMapOfTheCurrentPanel) {
    const std::vector<QString> textPanel{"",       "Buttons",     "Leds",      "Line_1",
                                         "Line_2", "Motor_Speed", "Tank_Level"};
    std::vector<QString> setPoint = textPanel;
    // Index 6 is the place of Tank_Level, so Spare_Setpoint lands between Motor_Speed and
    // Tank_Level and the list stays sorted.
    setPoint.insert(setPoint.begin() + 6, "Spare_Setpoint");
    // The set-point tag is offered for the VySP only; the other model gets the list without it.
    for (const auto& [model, expected] :
         {std::pair{panel_model::VyDuoP, textPanel}, std::pair{panel_model::VySP, setPoint}}) {
        auto project = EditorWorld::get().korvoProject(model);
        // The combo box stays valid after this line, since window_ owns the window it sits in.
        auto* combo = qobject_cast<QComboBox*>(fieldFor(*project)->widget());
        std::vector<QString> entries;
        for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i));
        EXPECT_EQ(entries, expected) << "model " << model;
    }
}

// One row: the name in the record, the user's choice, the field's text after it and what the
// record holds once stored. A null pick leaves the list alone, whereas "" picks the blank entry.
struct PickCase {
    const char* recordName;     // what the record holds before
    const char* pick;           // the entry the user picks; null: none
    const char* fieldText;
    const char* storedName;
    const char* storedAddress;
};

void PrintTo(const PickCase& c, std::ostream* out) {
    *out << c.recordName << " -> " << (c.pick ? c.pick : "(no pick)");
}

class PickedTagName : public AddressFields, public ::testing::WithParamInterface<PickCase> {};

// A picked name stores the map's address text as it stands (the plug-in's
// normal form of D,5,12,0 would be 0-C12); the blank entry or a name the map
// no longer has empties the record.
TEST_P(PickedTagName, StoresTheNameAndTheMapsTextUnchanged) {
    const PickCase& c = GetParam();
    auto project = EditorWorld::get().korvoProject(panel_model::VyQuad);
    TVyTag& record = project->currentPanel()->lineRegisters()[1];
    record.setTagName(c.recordName);
    // The address of Line_2 in the plant map. The Gone_Tag row starts with it too and still ends
    // up empty, so an address does not survive when its name is unknown.
    record.setAddressText("D,5,4,0");

    AddressField* field = fieldFor(*project);
    auto* combo = qobject_cast<QComboBox*>(field->widget());
    field->showRecord(record);
    if (c.pick) {
        window_->show();
        // For "" this finds the blank entry at the top of the list.
        field->focus();
        // As a keyboard user would: the list opens, the entry is chosen.
        combo->setCurrentIndex(combo->findText(c.pick));
    }
    EXPECT_EQ(field->fieldText(), c.fieldText);
    // Storing succeeds for the blank entry and for a lost name as well: emptying the record is a
    // valid result and brings no message.
    ASSERT_TRUE(storeAddress(*field, record, PLC_ACCESS_READ_ONLY, 0));
    EXPECT_EQ(record.tagName(), c.storedName);
    EXPECT_EQ(record.address(), c.storedAddress);
    EXPECT_EQ(shown(), std::vector<std::string>{});
}

// The names are matched with letter case ignored, and the map's spelling wins: a record holding
// "line_2" shows and stores "Line_2". Picking Tank_Level yields the field text "Tank_Level", a tab
// and "D,5,12,0", and the two parts go into the record separately.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickedTagName,
    ::testing::Values(PickCase{"Line_2", "Tank_Level", "Tank_Level\tD,5,12,0", "Tank_Level",
                               "D,5,12,0"},
                      PickCase{"Line_2", nullptr, "Line_2\tD,5,4,0", "Line_2", "D,5,4,0"},
                      PickCase{"line_2", nullptr, "Line_2\tD,5,4,0", "Line_2", "D,5,4,0"},
                      PickCase{"Line_2", "", "\t", "", ""},
                      PickCase{"Gone_Tag", nullptr, "\t", "", ""}));

TEST_F(AddressFields, ATagNameListPicksFromTheKeyboard) {
    auto project = EditorWorld::get().korvoProject(panel_model::VyDuo);
    AddressField* field = fieldFor(*project);
    // A record without a tag name, so the list starts on the blank entry and the typed letters
    // have to move it.
    TVyTag record(project.get());
    field->showRecord(record);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    field->focus();
    EXPECT_TRUE(field->widget()->hasFocus());
    // A closed list searches its entries by the letters typed. "Mo" fits Motor_Speed alone, and
    // its address comes from the map.
    QTest::keyClicks(field->widget(), "Mo");
    EXPECT_EQ(field->fieldText(), "Motor_Speed\tD,5,6,0");
}

// An address from the map that the Korvo plug-in refuses is handled like a
// typed one: the plug-in says why and the record stays.
TEST_F(AddressFields, AMapAddressThePlugInRefusesLeavesTheRecord) {
    // Removes the folder when the test ends, so it has to live until the map has been loaded.
    QTemporaryDir folder;
    const std::string map = folder.filePath("short.map").toStdString();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the project reads it. The entry Short lacks the fourth part of its address; Good has all
    // four.
    std::ofstream(map) << "Korvo tag map\nPLANT2\nShort,D,5,1\nGood,D,5,3,0\n";
    auto project = EditorWorld::get().korvoProject(panel_model::VyDuo, map);
    TVyTag& record = project->currentPanel()->lineRegisters()[0];
    record.setTagName("Good");
    record.setAddressText("D,5,3,0");

    AddressField* field = fieldFor(*project);
    auto* combo = qobject_cast<QComboBox*>(field->widget());
    combo->setCurrentIndex(combo->findText("Short"));
    // The list shows Short at this point, but the record must keep both the name and the address
    // of Good.
    EXPECT_FALSE(storeAddress(*field, record, PLC_ACCESS_READ_ONLY, 0));
    EXPECT_EQ(record.tagName(), "Good");
    EXPECT_EQ(record.address(), "D,5,3,0");
    // One refusal brings two messages, and their order is checked too.
    EXPECT_EQ(shown(),
              (std::vector<std::string>{
                  "Error T02_3:  Invalid Address (Not getting correct string from Korvo map file).",
                  "Error T02_3:  Invalid Address (Error Converting Korvo Address to Modbus "
                  "Address)."}));
}

// Only the first tab separates, so "Pump\tD\t5" gives the name "Pump" and the address "D\t5". Text
// without a tab is all address, with an empty name.
TEST(FieldText, SplitsAtTheFirstTab) {
    struct {
        const char* text;
        const char* name;
        const char* address;
    } const cases[] = {
        {"\tN7:0", "", "N7:0"},
        {"Pump\tD,5,1,0", "Pump", "D,5,1,0"},
        {"Pump\tD\t5", "Pump", "D\t5"},
        {"\t", "", ""},
        {"N7:0", "", "N7:0"},
    };
    for (const auto& c : cases) {
        const FieldText parts = splitFieldText(c.text);
        EXPECT_EQ(parts.tagName, c.name) << c.text;
        EXPECT_EQ(parts.address, c.address) << c.text;
    }
}

TEST(DataTypeList, OffersBcdAndBinaryAsValueKinds) {
    // This test does without the AddressFields fixture, so it has to fetch the application itself
    // before making a widget.
    test::guiApplication();
    CDataTypeComboBox list;
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), "BCD");
    EXPECT_EQ(list.itemText(1), "Binary");
    // Set to 1 and then back to 0, so at least one of the two calls must really change the list,
    // whatever it started with.
    list.setValueKind(1);
    EXPECT_EQ(list.valueKind(), 1);
    list.setValueKind(0);
    EXPECT_EQ(list.valueKind(), 0);
}

}  // namespace
}  // namespace kalvo::editors
