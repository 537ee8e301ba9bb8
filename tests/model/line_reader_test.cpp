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

TEST(LineReaderTest, NumbersReadLikeTheCLibrary) {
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
    const std::string text = "one\r\ntwo\nthree\r\n\xFF\xFE\rx\r\nlast";
    LineReader in(text);
    std::vector<std::string> lines;
    while (!in.atEnd()) lines.emplace_back(in.nextLine());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "\xFF\xFE\rx", "last"}));
}

TEST(LineReaderTest, PastTheEndGivesEmptyLinesAndZero) {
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
    clipboard.flag(true);
    clipboard.text("a\xFC");
    EXPECT_EQ(file, "-12\r\n");
    EXPECT_EQ(clip, "1\na\xFC\n");
}

}  // namespace
}  // namespace kalvo
