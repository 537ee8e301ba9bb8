// The CSV reader as spreadsheets write CSV, and the writer's quoting.
#include <gtest/gtest.h>

#include "interchange/csv_table.h"

namespace kalvo::interchange {
namespace {

using Cells = std::vector<std::string>;

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<CsvRow> rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a dump
// of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class CsvReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReading, GivesEveryRecordWithTheLineItStartsOn) {
    CsvReadError error;
    const auto table = readCsv(GetParam().bytes, error);
    ASSERT_TRUE(table) << error.line << ": " << error.reason;
    // Fatal, as the loop indexes both lists with the same i.
    ASSERT_EQ(table->rows.size(), GetParam().rows.size());
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
        EXPECT_EQ(table->rows[i].line, GetParam().rows[i].line) << "row " << i;
        EXPECT_EQ(table->rows[i].cells, GetParam().rows[i].cells) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpreadsheetHabits, CsvReading,
    ::testing::Values(
        ReadCase{"LineFeeds", "a,b\n1,2\n", {{1, Cells{"a", "b"}}, {2, Cells{"1", "2"}}}},
        ReadCase{"CrLfAndNoLastLineEnd", "a,b\r\n1,2", {{1, Cells{"a", "b"}}, {2, Cells{"1", "2"}}}},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF" "a,b\r\n", {{1, Cells{"a", "b"}}}},
        ReadCase{"TrailingAndInnerBlankLines", "a\r\n\r\n1\r\n\r\n", {{1, Cells{"a"}}, {3, Cells{"1"}}}},
        ReadCase{"QuotedCommaAndQuote", "\"x, \"\"y\"\"\",z\n", {{1, Cells{"x, \"y\"", "z"}}}},
        ReadCase{"QuotedLineBreakKeepsTheNextRowsLine",
                 "a\n\"two\r\nlines\",b\nc\n",
                 {{1, Cells{"a"}}, {2, Cells{"two\r\nlines", "b"}}, {4, Cells{"c"}}}},
        ReadCase{"BlanksBelongToTheCell", " a , b\n", {{1, Cells{" a ", " b"}}}},
        ReadCase{"EmptyCells", ",,\n", {{1, Cells{"", "", ""}}}},
        ReadCase{"UTF8PassesThrough", "Caf\xC3\xA9\n", {{1, Cells{"Caf\xC3\xA9"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::string bytes;
    int line;
};

class CsvRefusing : public ::testing::TestWithParam<BadCase> {};

TEST_P(CsvRefusing, NamesTheLine) {
    CsvReadError error;
    EXPECT_FALSE(readCsv(GetParam().bytes, error));
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_FALSE(error.reason.empty());
}

INSTANTIATE_TEST_SUITE_P(NotCsv, CsvRefusing,
                         ::testing::Values(BadCase{"UnclosedQuote", "a\n\"b,c\nd\n", 2},
                                           BadCase{"QuoteInsideACell", "a\nb\"c\",d\n", 2},
                                           BadCase{"TextAfterTheClosingQuote", "\"a\"b\n", 1},
                                           BadCase{"NulByte", std::string("a\nb\0c\n", 6), 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvWriting, QuotesOnlyWhatNeedsItAndReadsBackTheSame) {
    const Cells cells{"plain", "a,b", "say \"hi\"", "two\nlines", " lead", "trail ", "", "{1:##}"};
    // Blanks at either end call for quotes just as commas, quotes and line breaks do; an empty
    // cell and the braces of a data item do not.
    const std::string line = csvLine(cells);
    EXPECT_EQ(line,
              "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" lead\",\"trail \",,{1:##}\r\n");
    CsvReadError error;
    const auto table = readCsv(line, error);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 1u);
    EXPECT_EQ(table->rows[0].cells, cells);
}

}  // namespace
}  // namespace kalvo::interchange
