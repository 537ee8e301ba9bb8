// Reading Korvo map files: which lines become entries of which map, and that
// names and values stay exactly as the file gives them.
#include "tagmap/map_file_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace kalvo {
namespace {

using Entries = std::map<std::string, std::string>;

// readMapText takes the first two lines as headers, so each case's own lines begin at the third.
// Without this prefix the first two lines of a case would be lost as headers.
constexpr char kHeaders[] = "header one\nheader two\n";

struct LineCase {
    const char* what;
    // This is a std::string and not a C string because the raw-bytes case holds a zero byte, at
    // which a C string would end.
    std::string lines;  // from the third line on
    Entries general;
    Entries setPoint;
};

// GoogleTest finds this function by its name and the argument's namespace. Without it a failing
// case would be printed as a dump of the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.what;
}

class MapLines : public ::testing::TestWithParam<LineCase> {};

// Both maps are compared whole, so an entry that lands in the wrong map fails a case just as a
// missing one does.
TEST_P(MapLines, GoIntoTheMapsTheirTypeNames) {
    const LineCase& c = GetParam();
    SCOPED_TRACE(c.what);
    TVyTagMaps maps;
    readMapText(kHeaders + c.lines, maps);
    EXPECT_EQ(maps.general.entries, c.general);
    EXPECT_EQ(maps.setPoint.entries, c.setPoint);
}

// The name ends at the first comma, the value is all that follows it, and the type is the third
// field: "N,A,5,12" gives name N, value "A,5,12" and type 5. The two oversized types are 2^32 + 5
// and -2^32 + 5, which would both become 5 if cut to 32 bits. The length 17 in the raw-bytes case
// carries the text past its zero byte.
INSTANTIATE_TEST_SUITE_P(
    Rules, MapLines,
    ::testing::Values(
        LineCase{"three fields are ignored", "N,A,5\n", {}, {}},
        LineCase{"type 5 goes into both maps", "N,A,5,12\n", {{"N", "A,5,12"}}, {{"N", "A,5,12"}}},
        LineCase{"type 7 only into the set-point map", "SP,A,7,3,x\n", {}, {{"SP", "A,7,3,x"}}},
        LineCase{"other types, lines without a comma and empty lines are ignored",
                 "T1,A,1,0\nT4,A,4,0\nT19,A,19,0\nnothing here\n\n,\n",
                 {},
                 {}},
        LineCase{"the last line of a name wins",
                 "N,A,5,1\nN,B,5,2\n",
                 {{"N", "B,5,2"}},
                 {{"N", "B,5,2"}}},
        LineCase{"a type 7 line replaces a type 5 value in the set-point map only",
                 "N,A,5,1\nN,B,7,2\n",
                 {{"N", "A,5,1"}},
                 {{"N", "B,7,2"}}},
        LineCase{"nothing is trimmed and letter case stays",
                 " Pump 1 , A , 5 ,12 \n",
                 {{" Pump 1 ", " A , 5 ,12 "}},
                 {{" Pump 1 ", " A , 5 ,12 "}}},
        LineCase{"the type is read as atoi reads it",
                 "a,x, +5kg,1\nb,x,05.9,1\nc,x,\t7,1\n",
                 {{"a", "x, +5kg,1"}, {"b", "x,05.9,1"}},
                 {{"a", "x, +5kg,1"}, {"b", "x,05.9,1"}, {"c", "x,\t7,1"}}},
        LineCase{"types that only look like 5 are not", "a,x,-5,1\nb,x,+-5,1\nc,x,x5,1\n", {}, {}},
        LineCase{"a type too large for a number is not 5 by wrapping round",
                 "a,x,4294967301,1\nb,x,-4294967291,1\n",
                 {},
                 {}},
        LineCase{"a carriage return before the line feed is dropped, others stay",
                 "a,x,5,1\r\nb,x\ry,5,1\n",
                 {{"a", "x,5,1"}, {"b", "x\ry,5,1"}},
                 {{"a", "x,5,1"}, {"b", "x\ry,5,1"}}},
        LineCase{"the last line counts without a line feed",
                 "a,x,5,1",
                 {{"a", "x,5,1"}},
                 {{"a", "x,5,1"}}},
        LineCase{"an empty name and raw bytes are kept",
                 std::string(",v,5,1\n\xFF\x01,\0v,5,1\n", 17),
                 {{"", "v,5,1"}, {"\xFF\x01", std::string("\0v,5,1", 6)}},
                 {{"", "v,5,1"}, {"\xFF\x01", std::string("\0v,5,1", 6)}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(MapFile, KeepsTheTwoHeaderLinesInBothMapsWithoutTheirLineEnds) {
    TVyTagMaps maps;
    // The first header is shaped like a type 5 line for a name " First", so reading it as an entry
    // would put a second name into the map.
    readMapText(" First, line ,5,1\r\nsecond\nN,A,5,12\n", maps);
    for (const TVyTagMap* map : {&maps.general, &maps.setPoint}) {
        EXPECT_EQ(map->headerLine1, " First, line ,5,1");
        EXPECT_EQ(map->headerLine2, "second");
    }
    // Header lines are never entries, whatever they hold.
    EXPECT_EQ(maps.general.entries, (Entries{{"N", "A,5,12"}}));
}

TEST(MapFile, ShortFilesLeaveEmptyHeadersAndNoEntries) {
    for (const char* text : {"", "only\n", "only"}) {
        TVyTagMaps maps;
        // The old value is planted to show that a read empties the second header even when the
        // text has no second line.
        maps.general.headerLine2 = "old";
        readMapText(text, maps);
        EXPECT_EQ(maps.general.headerLine2, "") << text;
        EXPECT_TRUE(maps.general.entries.empty());
    }
}

TEST(MapFile, ReplacesTheEntriesOfAnEarlierRead) {
    TVyTagMaps maps;
    // Old goes into both maps and OldSp only into the set-point map, so the second read has to
    // empty each of them before it adds New.
    readMapText("h1\nh2\nOld,A,5,1\nOldSp,A,7,1\n", maps);
    readMapText("h1\nh2\nNew,A,5,2\n", maps);
    EXPECT_EQ(maps.general.entries, (Entries{{"New", "A,5,2"}}));
    EXPECT_EQ(maps.setPoint.entries, (Entries{{"New", "A,5,2"}}));
}

TEST(MapFile, OrdersNamesByByteValue) {
    TVyTagMaps maps;
    // The bytes are 0x42, 0x61, 0x62 and 0xE9 in sorted order. std::string compares them as
    // unsigned, so 0xE9 comes last even where char is signed.
    readMapText("h1\nh2\nb,x,5,1\nB,x,5,1\na,x,5,1\n\xE9,x,5,1\n", maps);
    std::string order;
    for (const auto& [name, value] : maps.general.entries) order += name;
    EXPECT_EQ(order, "Bab\xE9");
}

// A third field that is empty or has no comma after it counts as type 0. Otherwise leading blanks
// and a sign are read and reading stops at the first other character, so " -7x" gives -7. Values
// beyond 32 bits stop at the nearest limit.
TEST(MapLineTagType, CountsTheThirdFieldOnlyWithACommaAfterIt) {
    EXPECT_EQ(mapLineTagType("N,A,5,12"), 5);
    EXPECT_EQ(mapLineTagType("N,A,5"), 0);
    EXPECT_EQ(mapLineTagType("N,A,,12"), 0);
    EXPECT_EQ(mapLineTagType("N,A, -7x,12"), -7);
    EXPECT_EQ(mapLineTagType("N,A,99999999999,1"), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so a
    // plain literal would have a wider type.
    EXPECT_EQ(mapLineTagType("N,A,-99999999999,1"), -2147483647 - 1);
}

}  // namespace
}  // namespace kalvo
