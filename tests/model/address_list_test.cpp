/*
 * Checks how a panel gathers its addresses into one numbered list, and how records get their
 * addresses back from that list by number. A helper configures a panel with known names; building
 * the list then collects them in a fixed order and writes the 1-based position back into the
 * panel's records. Resolving goes the other way: a record holds just a number, and the list
 * supplies the text and the value kind.
 */
#include "model/address_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model_builders.h"

namespace kalvo {
namespace {

using test::addMessage;

// Keeps order and duplicates, so one comparison covers the order, the count and the content of a
// list.
std::vector<std::string> texts(const AddressList& list) {
    std::vector<std::string> result;
    for (const auto& tag : list) result.push_back(tag.address());
    return result;
}

// Two messages (one with every item, one with only data item 2 and an empty
// data item 3), all fixed addresses filled but line register 2, which stays
// empty.
void fill(TVyPanel& panel, bool withPassword) {
    auto& first = addMessage(panel, 1, "\xFF\xFC\xFF \xFE \xFD");
    first.dataItem1().setAddressText("M1");
    first.dataItem1().options().plcControlledDecimalPoint = true;
    first.dataItem1().decimalPointAddress().setAddressText("M1DP");
    first.dataItem2().setAddressText("M2");
    first.dataItem3().setAddressText("M3");
    // This text has no \xFF, so data item 1 ("unused") stays out of the list except on the
    // set-point model 5, where the flag set below brings it in.
    auto& second = addMessage(panel, 2, "\xFE \xFD");
    second.dataItem1().setAddressText("unused");
    second.dataItem2().setAddressText("N2");
    second.setSetPointValue(true);
    panel.annunciatorWord().setAddressText("ANN");
    panel.buttonsLeds().ledWord().setAddressText("LED");
    panel.buttonsLeds().buttonWord().setAddressText("BTN");
    panel.lineRegisters()[0].setAddressText("L1");
    panel.lineRegisters()[2].setAddressText("L3");
    panel.lineRegisters()[3].setAddressText("L4");
    if (withPassword) panel.plcPasswordRegister().setAddressText("PWD");
}

struct BuildCase {
    PANEL_TYPE model;
    bool withPassword;
    std::vector<std::string> expected;
};

TEST(AddressListTest, BuildOrderAndNumbering) {
    // Models 1 and 3 show two lines, so L3 and L4 drop out although they are filled. Model 4 shows
    // four, and there just the empty register 2 is missing. ANN belongs to model 3 alone, and
    // model 5 takes neither LED nor BTN.
    const BuildCase cases[] = {
        {1, true, {"M1", "M1DP", "M2", "M3", "N2", "LED", "BTN", "L1", "PWD"}},
        {3, true, {"M1", "M1DP", "M2", "M3", "N2", "ANN", "LED", "BTN", "L1", "PWD"}},
        {4, false, {"M1", "M1DP", "M2", "M3", "N2", "LED", "BTN", "L1", "L3", "L4"}},
        // Data item 1 of a set-point message with a value is in, markers or not.
        {5, true, {"M1", "M1DP", "M2", "M3", "unused", "N2", "L1", "PWD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        TVyProject project;
        TVyPanel& panel = test::singlePanel(project, c.model);
        fill(panel, c.withPassword);
        AddressList list;
        panel.buildAddressList(list);
        EXPECT_EQ(texts(list), c.expected);
        // Numbers start at 1: in the first row "M1" has number 1 and "PWD", at index 8, has number
        // 9.
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].listNumber(), static_cast<std::int32_t>(i + 1));
        }
        // Empty records and records that are not sent carry no number.
        EXPECT_EQ(panel.lineRegisters()[1].listNumber(), kNotInAddressList);
        // The text of message 2 has the \xFD marker for this item, but a marker without an address
        // is not enough for a number.
        EXPECT_EQ(panel.messages()[1].dataItem3().listNumber(), kNotInAddressList);
        if (!c.withPassword) {
            EXPECT_EQ(panel.plcPasswordRegister().listNumber(), kNotInAddressList);
        }
    }
}

TEST(AddressListTest, EqualAddressesAreNotMerged) {
    TVyProject project;
    TVyPanel& panel = test::singlePanel(project, 1);
    auto& message = addMessage(panel, 1, "\xFE");
    message.dataItem2().setAddressText("N7:5");
    panel.lineRegisters()[0].setAddressText("N7:5");
    AddressList list;
    panel.buildAddressList(list);
    // One text in two records gives two entries with numbers 1 and 2, so each record can be
    // resolved through its own number.
    EXPECT_EQ(texts(list), (std::vector<std::string>{"N7:5", "N7:5"}));
    EXPECT_EQ(message.dataItem2().listNumber(), 1);
    EXPECT_EQ(panel.lineRegisters()[0].listNumber(), 2);
}

TEST(AddressListTest, ResolveRestoresWhatTheListNumbersName) {
    for (PANEL_TYPE model : {1, 3, 4, 5}) {
        SCOPED_TRACE(model);
        TVyProject project;
        TVyPanel& sent = test::singlePanel(project, model);
        fill(sent, true);
        AddressList list;
        // Has to run before the panel is copied: it writes the list numbers into the records of
        // this panel, and the copy takes them along.
        sent.buildAddressList(list);

        // What a read from the panel gives: the numbers, but no texts.
        TVyPanel read(sent);
        read.visitAddresses([](TVyTag& tag) {
            tag.setAddressText("");
            tag.setValueKind(3);
        });
        read.resolveFromAddressList(list);

        // Both panels have the same model and messages, so the visits run in step and index i
        // means the same record in both vectors.
        std::vector<std::string> before, after;
        sent.visitAddresses([&before](TVyTag& tag) { before.push_back(tag.address()); });
        read.visitAddresses([&after](TVyTag& tag) { after.push_back(tag.address()); });
        // Records without a list number keep what they had (here: nothing);
        // the annunciator of other models and line registers not in use are
        // not resolved at all.
        for (std::size_t i = 0; i < before.size(); ++i) {
            const std::string& name = before[i];
            // Looking up by name works because fill() gives each record a different text. A filled
            // record that the model leaves out of the list must come back empty.
            const bool inList = std::any_of(
                list.begin(), list.end(), [&name](const TVyTag& t) { return t.address() == name; });
            EXPECT_EQ(after[i], inList ? name : "") << name;
        }
    }
}

TEST(AddressListTest, ResolveLeavesRecordsWithNumbersOutsideTheList) {
    TVyProject project;
    // The entries get no list numbers here, since resolving goes by position: number 2 means
    // list[1]. With two entries just 1 and 2 are valid, so 0 and 3 test both edges.
    AddressList list(2, TVyTag(&project));
    list[0].setAddressText("first");
    list[1].setAddressText("second");
    list[1].setValueKind(1);
    for (std::int32_t number : {0, 3, -1, kNotInAddressList}) {
        TVyTag tag(&project);
        tag.setAddressText("own");
        tag.setListNumber(number);
        resolveFromAddressList(tag, list);
        EXPECT_EQ(tag.address(), "own") << number;
    }
    TVyTag tag(&project);
    tag.setListNumber(2);
    resolveFromAddressList(tag, list);
    EXPECT_EQ(tag.address(), "second");
    EXPECT_EQ(tag.valueKind(), 1);
    EXPECT_EQ(tag.project(), &project);
}

}  // namespace
}  // namespace kalvo
