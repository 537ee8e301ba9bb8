/*
 * Settles what counts as equal for addresses, read/write items, messages, panels and projects. The
 * usual pattern is to start from two equal objects, change one thing on one side and check whether
 * they still compare equal, so that a failure points to a single field. Differences that must be
 * ignored are tested along with those that must count. Addresses pass through a fake plug-in
 * first, because the comparison works on encoded bytes and not on the typed text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_plc_services.h"
#include "model_builders.h"

namespace kalvo {
namespace {

using test::addMessage;

class EqualityTest : public ::testing::Test {
  protected:
    EqualityTest() : project_(&services_) {
        project_.plc().path = "fake";
        // Seven is just enough for the longest addresses used here, such as "N7:1000".
        project_.plc().encodedAddressLength = 7;
    }

    // A record validated by the fake plug-in, its text kept as typed.
    TVyTag tag(const std::string& text, std::int32_t kind = 0) {
        TVyTag result(&project_);
        result.setValueKind(kind);
        // A refused address is reported here with its text, but the tag is still returned and the
        // test goes on. The empty text has to be accepted too, as the first table below uses it.
        EXPECT_TRUE(result.assignAddress(text, 1, true)) << text;
        return result;
    }

    // Must stay ahead of project_: members are initialised in the order of declaration, and the
    // project is given the address of the services.
    test::FakePlcServices services_;
    TVyProject project_;
};

struct TagCase {
    const char* a;
    std::int32_t kindA;
    const char* b;
    std::int32_t kindB;
    bool equal;
};

TEST_F(EqualityTest, AddressesCompareByKindAndEncodedBytes) {
    // The value kind counts only once an address is configured: two empty records are equal with
    // kinds 0 and 3, while N7:10 with kinds 0 and 1 is not.
    const TagCase cases[] = {
        {"", 0, "", 3, true},             // nothing configured on either side
        {"N7:10", 0, "n7:010", 0, true},  // two ways of writing one register
        {"N7:10", 0, "N7:10", 1, false},  // same text, other value kind
        {"N7:10", 0, "N7:11", 0, false},
        {"N7:10", 0, "", 0, false},
        {"", 0, "N7:10", 0, false},
    };
    for (const auto& c : cases) {
        const TVyTag a = tag(c.a, c.kindA);
        const TVyTag b = tag(c.b, c.kindB);
        EXPECT_EQ(a.equals(b), c.equal) << c.a << " / " << c.b;
    }
}

TEST_F(EqualityTest, TagNamesAndTextsAreNotCompared) {
    TVyTag a = tag("N7:10");
    // Encodes to the same bytes as N7:10 although the kept text differs, so both the text and the
    // tag name set below differ between the two.
    TVyTag b = tag("N7:010");
    a.setTagName("Tank");
    EXPECT_TRUE(a.equals(b));
}

TEST_F(EqualityTest, OnlyThePlcsEncodedLengthCounts) {
    // The fake writes the text, so "N7:1000" and "N7:1001" differ in byte 7.
    project_.plc().encodedAddressLength = 6;
    // With length 6 both are compared as "N7:100" and match; with 7 the last digit counts. The
    // tags are made anew after each change, so they are encoded under the length in force.
    EXPECT_TRUE(tag("N7:1000").equals(tag("N7:1001")));
    project_.plc().encodedAddressLength = 7;
    EXPECT_FALSE(tag("N7:1000").equals(tag("N7:1001")));
}

TEST_F(EqualityTest, ReadWriteItemsCompareEveryOption) {
    using Change = std::function<void(TVyReadWriteTag&)>;
    // Each entry moves one field away from the value it has in the base item. An option newly
    // added to the comparison needs an entry here as well.
    const std::pair<const char*, Change> changes[] = {
        {"password", [](auto& t) { t.options().passwordProtected = true; }},
        {"local password", [](auto& t) { t.options().localPassword = false; }},
        {"fixed point", [](auto& t) { t.options().fixedDecimalPoint = 2; }},
        {"range given", [](auto& t) { t.options().rangeGiven = true; }},
        {"upper", [](auto& t) { t.options().upperLimit = 10; }},
        {"lower", [](auto& t) { t.options().lowerLimit = 1; }},
        {"plc point", [](auto& t) { t.options().plcControlledDecimalPoint = true; }},
        {"access", [](auto& t) { t.options().accessType = 1; }},
        {"point address", [this](auto& t) { t.decimalPointAddress() = tag("N7:3"); }},
        {"address", [this](auto& t) { static_cast<TVyTag&>(t) = tag("N7:4"); }},
    };
    TVyReadWriteTag base(&project_, 9999);
    // Assigning through the base class replaces the address part alone and leaves the options and
    // the decimal point address as they were.
    static_cast<TVyTag&>(base) = tag("N7:1");
    for (const auto& [what, change] : changes) {
        TVyReadWriteTag other = base;
        // Shows that the copy starts out equal, so the difference found afterwards comes from the
        // one change.
        EXPECT_TRUE(other.equals(base));
        change(other);
        EXPECT_FALSE(other.equals(base)) << what;
    }
}

TEST_F(EqualityTest, MessageComparisonIsNotSymmetric) {
    TVyPanel& panel = test::singlePanel(project_, 1);
    panel.messages().reserve(4);  // the references below must stay valid
    TVyMessage& pc = addMessage(panel, 1, "Speed   ");
    TVyMessage& read = addMessage(panel, 1, "Speed");
    // Only the PC's text loses its trailing blanks.
    EXPECT_TRUE(pc.equals(read));
    // Here the left text is "Speed" and the right one keeps its three blanks, so they differ.
    EXPECT_FALSE(read.equals(pc));

    // The other's markers decide which data items count.
    TVyMessage& withItem = addMessage(panel, 2, "\xFF\xFF");
    TVyMessage& withoutItem = addMessage(panel, 2, "\xFF\xFF");
    static_cast<TVyTag&>(withItem.dataItem1()) = tag("N7:1");
    // The \xFF markers bring data item 1 into the comparison, where N7:1 stands against an empty
    // address.
    EXPECT_FALSE(withItem.equals(withoutItem));
    // Both texts lose their markers. The addresses still differ, but data item 1 no longer counts.
    withoutItem.setText("--");
    withItem.setText("--");
    EXPECT_TRUE(withItem.equals(withoutItem));
}

TEST_F(EqualityTest, MessageFieldsThatCount) {
    TVyPanel& panel = test::singlePanel(project_, 1);
    using Change = std::function<void(TVyMessage&)>;
    const std::pair<const char*, Change> changes[] = {
        {"number", [](auto& m) { m.setNumber(9); }},
        {"folder", [](auto& m) { m.setFolder(true); }},
        {"level", [](auto& m) { m.setLevel(2); }},
        {"set-point flag", [](auto& m) { m.setSetPointValue(true); }},
        {"plc flag", [](auto& m) { m.setPlcMessage(false); }},
        {"text", [](auto& m) { m.setText("x\xFE\xFD"); }},
        {"item 2", [this](auto& m) { m.dataItem2() = tag("N7:9"); }},
        {"item 3", [this](auto& m) { m.dataItem3() = tag("N7:9"); }},
    };
    // The markers for data items 2 and 3 are needed, or the changes to these items would go
    // unnoticed. The changed text in the table keeps them for the same reason.
    TVyMessage& base = addMessage(panel, 1, "\xFE\xFD");
    base.dataItem2() = tag("N7:2");
    base.dataItem3() = tag("N7:3");
    for (const auto& [what, change] : changes) {
        // The copy refers to the panel but is not added to its messages, so the list does not grow
        // and the reference to the base message stays valid.
        TVyMessage other(panel, base);
        ASSERT_TRUE(base.equals(other));
        change(other);
        EXPECT_FALSE(base.equals(other)) << what;
    }
}

TEST_F(EqualityTest, SetPointMessagesAlwaysCompareDataItem1) {
    TVyPanel& panel = test::singlePanel(project_, 5);
    panel.messages().reserve(2);
    TVyMessage& pc = addMessage(panel, 1, "Flow");
    TVyMessage& read = addMessage(panel, 1, "Flow");
    // The text "Flow" has no marker, so on another model this difference would not count.
    pc.dataItem1().options().fixedDecimalPoint = 2;
    EXPECT_FALSE(pc.equals(read));
}

// The last member tells whether the two panels must still be equal after the change.
struct PanelChange {
    const char* what;
    PANEL_TYPE model;
    std::function<void(TVyPanel&)> change;
    bool equal;
};

TEST_F(EqualityTest, PanelsCompareWhatTheModelUses) {
    // Line registers count up to the number of display lines: index 2 is the third register,
    // beyond the two lines of model 1 but within the four of model 4. Model 5 has one line, so
    // even its second register is ignored.
    const PanelChange cases[] = {
        {"line register 3 of a two-line panel", 1,
         [](TVyPanel& p) { p.lineRegisters()[2].assignAddress("N7:3", 1); }, true},
        {"line register 3 of a four-line panel", 4,
         [](TVyPanel& p) { p.lineRegisters()[2].assignAddress("N7:3", 1); }, false},
        {"line register 2 of the set-point panel", 5,
         [](TVyPanel& p) { p.lineRegisters()[1].assignAddress("N7:3", 1); }, true},
        {"annunciator of model 1", 1,
         [](TVyPanel& p) { p.annunciatorWord().assignAddress("N7:3", 1); }, true},
        {"annunciator of model 3", 3,
         [](TVyPanel& p) { p.annunciatorWord().assignAddress("N7:3", 1); }, false},
        {"first local message", 1, [](TVyPanel& p) { p.setFirstLocalMessageNumber(4); }, false},
        {"local password", 1, [](TVyPanel& p) { p.setLocalPassword(4); }, false},
        {"beeper", 1, [](TVyPanel& p) { p.setBeeperEnabled(false); }, false},
        {"led mode", 1, [](TVyPanel& p) { p.buttonsLeds().ledControl()[4] = 1; }, false},
        {"button action", 1, [](TVyPanel& p) { p.buttonsLeds().buttonAction()[0] = 2; }, false},
        {"led word", 1, [](TVyPanel& p) { p.buttonsLeds().ledWord().assignAddress("N7:3", 1); },
         false},
        {"password register", 1,
         [](TVyPanel& p) { p.plcPasswordRegister().assignAddress("N7:3", 1); }, false},
        {"message count", 1, [](TVyPanel& p) { p.addMessage(); }, false},
        {"port", 1, [](TVyPanel& p) { p.setPort(3); }, true},
    };
    for (const auto& c : cases) {
        TVyPanel base(&project_, c.model);
        TVyPanel other(base);
        c.change(other);
        EXPECT_EQ(base.equals(other), c.equal) << c.what;
    }
}

TEST_F(EqualityTest, ProjectsCompareKindPanelsAndPlcButNotThePath) {
    TVyProject other(&services_);
    project_.addPanel(1);
    other.addPanel(1);
    // The other project starts without PLC settings, so they are copied to make the two equal
    // before the changes begin.
    other.plc() = project_.plc();
    EXPECT_TRUE(project_.equals(other));

    other.plc().path = "elsewhere";
    EXPECT_TRUE(project_.equals(other));
    other.plc().name = "other";
    EXPECT_FALSE(project_.equals(other));
    // Restoring the PLC settings before each further change keeps the differences from piling up,
    // so each check stands for one field.
    other.plc() = project_.plc();
    other.plc().attributes.push_back(1);
    EXPECT_FALSE(project_.equals(other));
    other.plc() = project_.plc();
    other.plc().encodedAddressLength = 5;
    EXPECT_FALSE(project_.equals(other));
    other.plc() = project_.plc();
    other.setSystemKind(TVyProject::kMultiPanel);
    EXPECT_FALSE(project_.equals(other));
    // The kind goes back to its first value, so that the extra panel is the only difference left:
    // two panels against one.
    other.setSystemKind(TVyProject::kSinglePanel);
    other.addPanel(1);
    EXPECT_FALSE(project_.equals(other));
}

}  // namespace
}  // namespace kalvo
