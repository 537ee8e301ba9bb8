// Editing steps of the message text: positions, limits and the decimal point.
#include "editors/messages/marker_text.h"

#include <gtest/gtest.h>

#include "readable_markers.h"

namespace kalvo::editors {
namespace {

using namespace marker_edit;

using kalvo::test::markerText;
using kalvo::test::readableText;

// Six presses with room for twenty characters: the sixth comes back empty because of the
// five-position limit, not for lack of space, and leaves edit as it was.
TEST(MarkerEdit, AnItemTakesAtMostFivePositions) {
    MarkerEdit edit{"T ", 2};
    int added = 0;
    for (int press = 0; press < 6; ++press) {
        if (auto next = addPosition(edit, 1, 20)) {
            edit = *next;
            ++added;
        }
    }
    EXPECT_EQ(added, 5);
    EXPECT_EQ(readableText(edit.text), "T 11111");
    EXPECT_EQ(positions(edit.text, 1), 5);
}

TEST(MarkerEdit, NoPositionOnceTheTextIsFull) {
    const MarkerEdit full{std::string(20, 'x'), 3};
    EXPECT_FALSE(addPosition(full, 2, 20));
    // Two markers and 18 plain characters make exactly 20, so item 1 is present and only the
    // missing room can explain the refusal.
    EXPECT_FALSE(withDecimalPoint({markerText("11") + std::string(18, 'x'), 0}, 20))
        << "the decimal point needs room too";
    EXPECT_TRUE(addPosition({std::string(19, 'x'), 0}, 3, 20));
}

struct StepCase {
    const char* name;
    std::string before;  // readable form
    // A marker is one character in both forms, so the caret offset is the same in readable and
    // stored text.
    int caret;
    int item;  // 0: typed text "a" instead
    std::string after;
    int caretAfter;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, KeepTheDecimalPointBehindItemOne) {
    const StepCase& c = GetParam();
    const MarkerEdit before{markerText(c.before), c.caret};
    // The result is dereferenced unchecked, so a case here must leave room for another position of
    // its item.
    const MarkerEdit after = c.item > 0 ? *addPosition(before, c.item, 20)
                                        : replaceWithPlain(before, c.caret, c.caret, "a", 20);
    EXPECT_EQ(readableText(after.text), c.after);
    EXPECT_EQ(after.caret, c.caretAfter);
}

// In the second case the new marker makes x11.y1 with the caret at 6; dropping the old point moves
// it to 5, and the point returns at the end, behind the caret.
INSTANTIATE_TEST_SUITE_P(
    MessageText, Steps,
    ::testing::Values(StepCase{"ItemOneBeforeThePoint", "x11.y", 3, 1, "x111.y", 4},
                      StepCase{"ItemOneAtTheEndTakesThePointAlong", "x11.y", 5, 1, "x11y1.", 5},
                      StepCase{"ItemOneAfterThePointMovesIt", "11.", 3, 1, "111.", 3},
                      StepCase{"ItemTwoAtTheCaret", "ab", 1, 2, "a2b", 2},
                      StepCase{"TypedDigitIsPlain", "1.", 2, 0, "1.a", 3},
                      StepCase{"TypingBetweenPositionsMovesThePoint", "11.", 1, 0, "1a1.", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkerEdit, DeletingTheLastItemOnePositionTakesThePoint) {
    // The range 2 to 3 covers just the marker; the point behind it is outside the erased range and
    // goes because no item 1 is left.
    const MarkerEdit edit{markerText("ab1.c"), 3};
    const MarkerEdit after = erase(edit, 2, 3);
    EXPECT_EQ(readableText(after.text), "abc");
    EXPECT_EQ(after.caret, 2);
    EXPECT_FALSE(hasDecimalPoint(after.text));
}

TEST(MarkerEdit, TypedTextStopsAtTheLimit) {
    const MarkerEdit edit{std::string(18, 'x'), 18};
    const MarkerEdit after = replaceWithPlain(edit, 18, 18, "abcd", 19);
    EXPECT_EQ(after.text, std::string(18, 'x') + "a");
    // A selection is replaced, so it makes room.
    const MarkerEdit replaced = replaceWithPlain({markerText("1.xyz"), 0}, 0, 2, "ab", 5);
    EXPECT_EQ(readableText(replaced.text), "abxyz");
}

TEST(MarkerEdit, DecimalPointOnAndOff) {
    // The point goes in at offset 4, behind the last item 1 and before the caret, which therefore
    // moves from 6 to 7.
    const MarkerEdit edit{markerText("v 11 x"), 6};
    const auto on = withDecimalPoint(edit, 20);
    ASSERT_TRUE(on);
    EXPECT_EQ(readableText(on->text), "v 11. x");
    EXPECT_EQ(on->caret, 7);
    EXPECT_FALSE(withDecimalPoint({"no item", 0}, 20)) << "only with item 1";
    const MarkerEdit off = withoutDecimalPoint(*on);
    EXPECT_EQ(off, edit);
}

}  // namespace
}  // namespace kalvo::editors
