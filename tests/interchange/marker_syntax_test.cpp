// Message texts in the spreadsheet's syntax: both ways, and what a cell may
// not hold.
#include <gtest/gtest.h>

#include "interchange/marker_syntax.h"
#include "interchange/panel_characters.h"

namespace kalvo::interchange {
namespace {

std::u32string decoded(const std::string& utf8Text) {
    return decodeUtf8(utf8Text).value();
}

struct SyntaxCase {
    const char* name;
    // A byte 0xFF, 0xFE or 0xFD is one digit of item 1, 2 or 3, and 0xFC is the decimal point.
    std::string panel;   // the 8-bit text with its marker bytes
    std::string markup;  // as the spreadsheet holds it (UTF-8)
};

class BothWays : public ::testing::TestWithParam<SyntaxCase> {};

// Both directions are checked against written-out values, so a mistake made alike in the two
// functions cannot cancel out as it could in a bare round trip.
TEST_P(BothWays, ExportsToTheSyntaxAndReadsBackTheSameBytes) {
    EXPECT_EQ(markupFromPanelText(GetParam().panel), GetParam().markup);
    const PanelTextResult back = panelTextFromMarkup(decoded(GetParam().markup));
    EXPECT_TRUE(back.problems.empty()) << back.problems.front();
    EXPECT_EQ(back.text, GetParam().panel);
}

// Marker bytes of one item that stand together become one marker: FF FF FC FF is two digits, the
// point and a digit, so {1:##.#}. FF FE changes the item and gives two markers, and a run broken
// by text gives item 1 twice. Only the opening brace is doubled: {a} becomes {{a}.
INSTANTIATE_TEST_SUITE_P(
    Texts, BothWays,
    ::testing::Values(
        SyntaxCase{"Plain", "Pump ready", "Pump ready"},
        SyntaxCase{"ItemOne", "Level \xFF\xFF\xFF %", "Level {1:###} %"},
        SyntaxCase{"DecimalPointAfterTheDigits", "T \xFF\xFF\xFF\xFC C", "T {1:###.} C"},
        SyntaxCase{"DecimalPointBetweenDigits", "pH \xFF\xFF\xFC\xFF", "pH {1:##.#}"},
        SyntaxCase{"ThreeItems", "\xFF\xFF \xFE\xFE\xFE\xFE \xFD", "{1:##} {2:####} {3:#}"},
        SyntaxCase{"SplitRunsOfOneItem", "\xFF x \xFF\xFF", "{1:#} x {1:##}"},
        SyntaxCase{"AdjacentItems", "\xFF\xFE", "{1:#}{2:#}"},
        SyntaxCase{"LiteralBraces", "{a} {{", "{{a} {{{{"},
        SyntaxCase{"Latin1Characters", "Temp\xE9rature \xB0" "C", "Temp\xC3\xA9rature \xC2\xB0" "C"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProblemCase {
    const char* name;
    std::string markup;
    std::vector<std::string> problems;
};

class Refused : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(Refused, SaysWhyOncePerKind) {
    EXPECT_EQ(panelTextFromMarkup(decoded(GetParam().markup)).problems, GetParam().problems);
}

// Follows the quoted marker in the cases of a malformed data item; a lone brace has a message of
// its own.
const std::string kDataItemHelp =
    " is not a data item: write {1:###} (item 1, 2 or 3, one # per digit; for item 1 a \".\" "
    "after a digit marks a PLC-controlled decimal point: {1:###.}, {1:##.#})";

// The euro sign stands twice in its cell but is reported once. In MarkerCodes the character is
// U+00FC, whose 8-bit code is the decimal point marker, so it cannot be text.
INSTANTIATE_TEST_SUITE_P(
    Cells, Refused,
    ::testing::Values(
        ProblemCase{"NotShownByThePanel",
                    "Price \xE2\x82\xAC 5 \xE2\x82\xAC",
                    {"the panel cannot show \"\xE2\x82\xAC\" (U+20AC)"}},
        ProblemCase{"MarkerCodes", "\xC3\xBC", {"the panel cannot show \"\xC3\xBC\" (U+00FC)"}},
        ProblemCase{"ControlCharacter", "a\tb", {"the panel cannot show the control character U+0009"}},
        ProblemCase{"LineBreak", "one\r\ntwo", {"a message is one line: the text holds a line break"}},
        ProblemCase{"LoneBrace", "a { b",
                    {"\"{\" starts a data item such as {1:###}; a \"{\" of the text is written "
                     "\"{{\""}},
        ProblemCase{"ItemFour", "{4:##}", {"\"{4:##}\"" + kDataItemHelp}},
        ProblemCase{"NoDigits", "{1:}", {"\"{1:}\"" + kDataItemHelp}},
        ProblemCase{"PointOutsideItemOne", "{2:#.}", {"\"{2:#.}\"" + kDataItemHelp}},
        ProblemCase{"TwoPoints", "{1:#.#.}", {"\"{1:#.#.}\"" + kDataItemHelp}},
        ProblemCase{"PointFirst", "{1:.#}", {"\"{1:.#}\"" + kDataItemHelp}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, RefusesWhatIsNotUtf8) {
    // In turn: Latin-1 bytes, a sequence cut short, an overlong form, a surrogate (U+D800) and a
    // value above U+10FFFF.
    for (const char* bad : {"\xE9t\xE9", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(decodeUtf8(bad)) << bad;
    }
    // Four bytes give one char32_t, not a surrogate pair.
    EXPECT_EQ(decodeUtf8("\xF0\x9F\x98\x80").value(), std::u32string(1, U'\U0001F600'));
}

}  // namespace
}  // namespace kalvo::interchange
