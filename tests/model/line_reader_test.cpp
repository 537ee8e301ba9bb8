/*
 * Pins how bytes are split into lines and numbers on reading, and how lines are ended on writing.
 * The reader moves forward one line per call, and malformed numbers or reads past the end give
 * defaults instead of errors. The writer appends to a string the caller owns, which is then
 * compared byte for byte.
 */
#include "model/line_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/line_writer.h"

namespace kalvo {
namespace {

struct NumberCase {
    const char* line;
    std::int32_t expected;
};

// A file may come with either line end; the clipboard form is written with
// bare line feeds, so a carriage return there belongs to the text (a message
// text ending in one must paste back as it was copied).
TEST(LineReaderTest, ACarriageReturnEndsAFileLineButNotAClipboardLine) {
    // In file mode just one carriage return is dropped per line: "cd\r\r\n" keeps its first. The
    // final "ef\r" loses its own even though no line feed follows.
    const std::string text = "ab\r\ncd\r\r\nef\r";
    LineReader file(text);
    EXPECT_EQ(file.nextLine(), "ab");
    EXPECT_EQ(file.nextLine(), "cd\r");
    EXPECT_EQ(file.nextLine(), "ef");
    LineReader clipboard(text, LineReader::LineEnds::ClipboardLf);
    EXPECT_EQ(clipboard.nextLine(), "ab\r");
    EXPECT_EQ(clipboard.nextLine(), "cd\r\r");
    EXPECT_EQ(clipboard.nextLine(), "ef\r");
    EXPECT_TRUE(clipboard.atEnd());
}

TEST(LineReaderTest, NumbersReadLikeTheCLibrary) {
    // Parsing stops at the first character that does not fit: "12abc" gives 12, and " - 4" gives 0
    // because a blank separates sign and digit. Values out of range clamp to the 32-bit limits
    // instead of wrapping.
    const NumberCase cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+5", 5},
        {"   12", 12},
        {"\t3", 3},
        {"12abc", 12},
        {"65535", 65535},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {" - 4", 0},
        {"2147483647", 2147483647},
        {"99999999999999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseLeadingNumber(c.line), c.expected) << '"' << c.line << '"';
    }
}

TEST(LineReaderTest, AcceptsCrLfAndLfAndKeepsOtherBytes) {
    // A carriage return inside a line is kept, bytes above 127 pass unchanged, and a last line
    // without a line end still counts.
    const std::string text = "one\r\ntwo\nthree\r\n\xFF\xFE\rx\r\nlast";
    LineReader in(text);
    std::vector<std::string> lines;
    while (!in.atEnd()) lines.emplace_back(in.nextLine());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "\xFF\xFE\rx", "last"}));
}

TEST(LineReaderTest, PastTheEndGivesEmptyLinesAndZero) {
    // The final CR LF ends the only line and does not start an empty second one, so atEnd is true
    // right after the 7.
    LineReader in("7\r\n");
    EXPECT_EQ(in.nextNumber(), 7);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(in.nextLine(), "");
    EXPECT_EQ(in.nextNumber(), 0);
    EXPECT_TRUE(in.rest().empty());
}

TEST(LineWriterTest, FileLinesEndWithCrLfAndClipboardLinesWithLf) {
    std::string file;
    LineWriter(file).number(-12);
    std::string clip;
    LineWriter clipboard(clip, LineWriter::kClipboardLineEnd);
    // A true flag is written as a line holding 1.
    clipboard.flag(true);
    clipboard.text("a\xFC");
    EXPECT_EQ(file, "-12\r\n");
    EXPECT_EQ(clip, "1\na\xFC\n");
}

}  // namespace
}  // namespace kalvo
