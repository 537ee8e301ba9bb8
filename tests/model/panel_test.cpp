/*
 * Checks which addresses a panel visits, counts, clears and copies, over several panel models. One
 * helper gives the address records distinct short names and another turns a visit into a list of
 * those names, so expectations are plain lists. The rule behind many of them is that a model may
 * leave records unvisited although they stay in memory; such records are checked directly. A panel
 * refers to its project, so the project is declared first and outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/message_markers.h"
#include "model_builders.h"

namespace kalvo {
namespace {

using test::addMessage;

// Every record of the panel gets its own address text so that a visit can be
// read back as a list of names.
void nameEveryAddress(TVyPanel& panel) {
    panel.buttonsLeds().ledWord().setAddressText("LED");
    panel.buttonsLeds().buttonWord().setAddressText("BTN");
    panel.annunciatorWord().setAddressText("ANN");
    for (int i = 0; i < kLineRegisterCount; ++i) {
        panel.lineRegisters()[i].setAddressText("L" + std::to_string(i + 1));
    }
    panel.plcPasswordRegister().setAddressText("PWD");
    // Message 1 holds markers for items 1 to 3 and a decimal point inside item 1, so all four of
    // its addresses take part in a visit. Its reference is finished with before the next message
    // is added, so nothing depends on records keeping their place while the list grows.
    auto& full = addMessage(panel, 1, "\xFF\xFF\xFC\xFF \xFE\xFE \xFD");
    full.dataItem1().setAddressText("A1");
    full.dataItem1().options().plcControlledDecimalPoint = true;
    full.dataItem1().decimalPointAddress().setAddressText("A1DP");
    full.dataItem2().setAddressText("A2");
    full.dataItem3().setAddressText("A3");
    // The text has no marker, so B1 and B2 are held in memory yet must not turn up in a visit.
    auto& plain = addMessage(panel, 2, "no items");
    plain.dataItem1().setAddressText("B1");
    plain.dataItem2().setAddressText("B2");
    auto& second = addMessage(panel, 3, "\xFE");
    second.dataItem1().setAddressText("C1");
    second.dataItem2().setAddressText("C2");
    // The text marks item 2 alone; this flag is what brings C1 into the visit, and of the models
    // tried here model 5 alone acts on it.
    second.setSetPointValue(true);
}

std::vector<std::string> visitedNames(TVyPanel& panel) {
    std::vector<std::string> names;
    panel.visitAddresses([&names](TVyTag& tag) { names.push_back(tag.address()); });
    return names;
}

struct VisitCase {
    PANEL_TYPE model;
    std::vector<std::string> order;
};

TEST(PanelTest, VisitOrderFollowsTheModel) {
    // The tail shared by the models with keys: message 1 gives four names, message 2 none and
    // message 3 just C2.
    const std::vector<std::string> messages = {"A1", "A1DP", "A2", "A3", "C2"};
    auto with = [&messages](std::vector<std::string> head) {
        head.insert(head.end(), messages.begin(), messages.end());
        return head;
    };
    const VisitCase cases[] = {
        {1, with({"LED", "BTN", "ANN", "L1", "L2", "PWD"})},
        {3, with({"LED", "BTN", "ANN", "L1", "L2", "PWD"})},
        {4, with({"LED", "BTN", "ANN", "L1", "L2", "L3", "L4", "PWD"})},
        // Set-point: no keys; the message with a set-point value has data item 1.
        {5, {"L1", "L2", "PWD", "A1", "A1DP", "A2", "A3", "C1", "C2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        TVyProject project;
        TVyPanel& panel = test::singlePanel(project, c.model);
        nameEveryAddress(panel);
        EXPECT_EQ(visitedNames(panel), c.order);
    }
}

TEST(PanelTest, AddressCountAddsThePlcPasswordRegisterOnlyForModel3) {
    for (PANEL_TYPE model : {1, 3}) {
        SCOPED_TRACE(model);
        TVyProject project;
        TVyPanel& panel = test::singlePanel(project, model);
        // Taken before a message exists, so the sums below measure what the message adds, whatever
        // the model's own fixed number is.
        const int fixed = panel.fixedAddressCount();
        auto& message = addMessage(panel, 1, "\xFF\xFF\xFC\xFF \xFE");
        message.dataItem1().options().plcControlledDecimalPoint = true;
        EXPECT_EQ(panel.addressCount(), fixed + 3);  // item 1, its decimal point, item 2

        // localPassword still has its default, true, so protection by itself adds nothing. Turning
        // it off moves the password to the PLC, and model 3 then counts one register more: fixed +
        // 4, against fixed + 3 on model 1.
        message.dataItem1().options().passwordProtected = true;
        EXPECT_EQ(panel.addressCount(), fixed + 3) << "the local password needs no register";
        message.dataItem1().options().localPassword = false;
        EXPECT_EQ(panel.addressCount(), fixed + 3 + (model == 3 ? 1 : 0));
    }
}

TEST(PanelTest, IsEmptyLooksAtEveryAddressThePasswordAndTheMessages) {
    using Change = void (*)(TVyPanel&);
    // The lambdas capture nothing, so they convert to plain function pointers. Line register 4 has
    // an entry of its own because a visit to model 1 stops at L2, yet isEmpty must still see it.
    const std::pair<const char*, Change> changes[] = {
        {"annunciator", [](TVyPanel& p) { p.annunciatorWord().setAddressText("N7:1"); }},
        {"led word", [](TVyPanel& p) { p.buttonsLeds().ledWord().setAddressText("N7:1"); }},
        {"button word", [](TVyPanel& p) { p.buttonsLeds().buttonWord().setAddressText("N7:1"); }},
        {"line register 4", [](TVyPanel& p) { p.lineRegisters()[3].setAddressText("N7:1"); }},
        {"password register", [](TVyPanel& p) { p.plcPasswordRegister().setAddressText("N7:1"); }},
        {"local password", [](TVyPanel& p) { p.setLocalPassword(1); }},
        {"a message", [](TVyPanel& p) { p.addMessage(); }},
    };
    TVyProject project;
    EXPECT_TRUE(test::singlePanel(project, 1).isEmpty());
    for (const auto& [what, change] : changes) {
        TVyPanel panel(&project, 1);
        change(panel);
        EXPECT_FALSE(panel.isEmpty()) << what;
    }
    // Modes and the beeper are settings, not content, so a panel that differs in them alone still
    // counts as empty.
    TVyPanel modesOnly(&project, 1);
    modesOnly.buttonsLeds().ledControl()[2] = 2;
    modesOnly.setBeeperEnabled(false);
    EXPECT_TRUE(modesOnly.isEmpty());
}

TEST(PanelTest, ClearForReadingKeepsTheAddressesButNotTheMessagesModesAndAnnunciator) {
    TVyProject project;
    TVyPanel& panel = test::singlePanel(project, 3);
    nameEveryAddress(panel);
    // The modes and the beeper are moved off their defaults first; otherwise the checks after
    // clearing would pass with no work done.
    panel.buttonsLeds().ledControl().fill(2);
    panel.buttonsLeds().buttonAction().fill(1);
    panel.setBeeperEnabled(false);

    panel.clearForReading();
    EXPECT_TRUE(panel.messages().empty());
    EXPECT_EQ(panel.buttonsLeds().ledControl(), TVyButtonsLeds::Modes{});
    EXPECT_EQ(panel.buttonsLeds().buttonAction(), TVyButtonsLeds::Modes{});
    EXPECT_EQ(panel.annunciatorWord().address(), "");
    EXPECT_TRUE(panel.beeperEnabled());
    EXPECT_EQ(panel.buttonsLeds().ledWord().address(), "LED");
    EXPECT_EQ(panel.lineRegisters()[0].address(), "L1");
}

TEST(PanelTest, ClearAllAddressesEmptiesEveryRecordWithValueKind0) {
    for (PANEL_TYPE model : {1, 3}) {
        SCOPED_TRACE(model);
        TVyProject project;
        TVyPanel& panel = test::singlePanel(project, model);
        nameEveryAddress(panel);
        panel.messages()[0].dataItem1().options().rangeGiven = true;
        panel.clearAllAddresses();

        std::vector<std::string> left;
        panel.visitAddresses([&left](TVyTag& tag) {
            if (tag.hasAddress()) {
                left.push_back(tag.address());
            } else {
                EXPECT_EQ(tag.valueKind(), 0);
            }
        });
        // The annunciator word of a model without one stays in memory.
        EXPECT_EQ(left, model == 3 ? std::vector<std::string>{} : std::vector<std::string>{"ANN"});
        for (const auto& tag : panel.lineRegisters()) EXPECT_FALSE(tag.hasAddress());
        EXPECT_FALSE(panel.messages()[0].dataItem1().options().rangeGiven);
        EXPECT_FALSE(panel.messages()[1].dataItem1().hasAddress()) << "absent items are reset too";
    }
}

TEST(PanelTest, HasLocalMessagesCountsFoldersToo) {
    TVyProject project;
    TVyPanel& panel = test::singlePanel(project, 1);
    addMessage(panel, 1, "plc");
    EXPECT_FALSE(panel.hasLocalMessages());
    // The trailing false makes the entry a local one. With no other local entry in the list, the
    // folder alone must turn the answer to true.
    addMessage(panel, 256, "folder", false).setFolder(true);
    EXPECT_TRUE(panel.hasLocalMessages());
}

TEST(PanelTest, CopyReownsTheMessages) {
    TVyProject project;
    TVyPanel& panel = test::singlePanel(project, 4);
    nameEveryAddress(panel);
    TVyPanel copy(panel);
    ASSERT_EQ(copy.messages().size(), panel.messages().size());
    // A copied message must point back to the copy; a reference to the source panel would dangle
    // once that panel is gone.
    for (const auto& message : copy.messages()) EXPECT_EQ(&message.panel(), &copy);
    EXPECT_TRUE(copy.equals(panel));
}

}  // namespace
}  // namespace kalvo
