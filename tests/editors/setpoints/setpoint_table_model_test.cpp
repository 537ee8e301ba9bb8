// The dialog's list of messages on its own: where a pasted message goes, and
// how a value shows on the panel's eight digits.
#include "editors/setpoints/setpoint_table_model.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editors/setpoints/setpoint_message.h"
#include "model/panel.h"
#include "model/project.h"

namespace kalvo::editors {
namespace {

// Feeds pasteNumber one list of numbers at a time. The selected row is an index from zero, not a
// message number.
TEST(SetPointTableModel, APastedMessageTakesTheFirstFreeNumberAboveTheSelectedRow) {
    struct Case {
        std::vector<int> numbers;
        std::optional<int> selectedRow;
        std::optional<int> expected;  // none: Error M003
    };
    // With a row selected the search runs upwards from that row's number; without one it starts
    // above the highest. So {1, 3} gives 2 with row 0 selected and 4 with none. It does not go
    // round at 256: with {10, 255, 256} row 1 yields nothing, although 11 is free.
    const Case cases[] = {
        {{}, std::nullopt, 1},
        {{1, 2, 3}, 0, 4},
        {{1, 3}, 0, 2},
        {{1, 3}, std::nullopt, 4},
        {{5, 6, 9}, 0, 7},
        {{256}, std::nullopt, std::nullopt},
        {{10, 255, 256}, 1, std::nullopt},
        {{10, 255, 256}, 0, 11},
    };
    TVyProject project;
    TVyPanel& panel = project.addPanel(panel_model::VySP);
    for (const Case& c : cases) {
        panel.messages().clear();
        for (int number : c.numbers) panel.addMessage().setNumber(number);
        SetPointTableModel model(panel);
        EXPECT_EQ(model.pasteNumber(c.selectedRow), c.expected)
            << ::testing::PrintToString(c.numbers);
    }
}

TEST(SetPointTableModel, PutKeepsNumberOrderAndStoreGivesThePanelTheLowestNumber) {
    TVyProject project;
    TVyPanel& panel = project.addPanel(panel_model::VySP);
    // Added in falling order, so that the sorted result is the model's work.
    for (int number : {40, 12}) panel.addMessage().setNumber(number);
    SetPointTableModel model(panel);
    EXPECT_FALSE(model.changed());
    TVyMessage message(panel);
    message.setNumber(20);
    // put() returns the row the message ends up in: 20 goes between 12 and 40, which is row 1.
    EXPECT_EQ(model.put(message), 1);
    message.setNumber(2);
    EXPECT_EQ(model.put(message), 0);
    message.setText("again");
    // Number 2 is already in the list, so put() overwrites that row. The four numbers stored below
    // confirm that no fifth row appeared.
    EXPECT_EQ(model.put(message), 0) << "replaced, not added";
    EXPECT_TRUE(model.changed());
    model.storeInto(panel);
    std::vector<int> stored;
    for (const TVyMessage& m : panel.messages()) stored.push_back(m.number());
    EXPECT_EQ(stored, (std::vector<int>{2, 12, 20, 40}));
    EXPECT_EQ(panel.messages()[0].text(), "again");
    EXPECT_EQ(panel.firstLocalMessageNumber(), 2);
}

TEST(SetPointValue, TheSampleShowsTheValueWithItsDecimalPoint) {
    struct Case {
        std::int64_t value;
        setpoint::DecimalPointChoice point;
        const char* shown;
    };
    // Missing places are filled with zeros: 5 with two places shows 0.05, and 0 with one place
    // shows 0.0. With {true, 0} the digits are shown without a point.
    const Case cases[] = {
        {9999, {}, "9999"},      {1234, {false, 2}, "12.34"},
        {5, {false, 2}, "0.05"}, {12345678, {false, 7}, "1.2345678"},
        {0, {false, 1}, "0.0"},  {4321, {true, 0}, "4321"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setpoint::sampleDisplayValue(c.value, c.point), QString::fromLatin1(c.shown))
            << c.shown;
}

}  // namespace
}  // namespace kalvo::editors
