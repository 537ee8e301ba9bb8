/*
 * Checks how CDexmor prints 16-bit and 32-bit values as signed, unsigned, BCD, hexadecimal and
 * octal text, and how many digits it reports for each. The formatting tests go through
 * formatted(), which takes the permitted room from MaxNumberDigits, so an error in that count can
 * show up as a formatting failure too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "dexmor/dexmor.h"

namespace {

// Outside the five named types: the cases expect it to print as unsigned.
const auto kOtherType = static_cast<DATA_TYPE>(7);

struct FormatCase {
    DATA_TYPE type;
    std::uint32_t value;
    const char* text;
};

// The formatted text, checked to stay inside the room the header promises.
template <typename Format>
std::string formatted(Format format, DATA_TYPE type, DATA_SIZE size) {
    const CDexmor dexmor;
    char buffer[32];
    // The fill makes a write past the room visible, and a missing terminator too, since strnlen
    // then finds no zero byte.
    std::memset(buffer, 'Z', sizeof buffer);
    format(dexmor, buffer);
    // The 2 covers a minus sign and the terminator: a signed word has 5 digits, so "-32768" takes
    // 6 characters plus the zero byte, exactly 7.
    const auto room = static_cast<std::size_t>(dexmor.MaxNumberDigits(type, size)) + 2;
    const std::size_t length = strnlen(buffer, sizeof buffer);
    EXPECT_LT(length, room) << "type " << type;
    for (std::size_t i = room; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 'Z');
    return std::string(buffer, length);
}

TEST(ValuetoString, FormatsEachType) {
    // Signed rows read the bits as two's complement, so 0x8000 is -32768. BCD and hex drop leading
    // zeros, as 0x0009 giving "9" shows.
    const FormatCase cases[] = {
        {DT_SIGNED, 0, "0"},       {DT_SIGNED, 0x7FFF, "32767"},   {DT_SIGNED, 0x8000, "-32768"},
        {DT_SIGNED, 0xFFFF, "-1"}, {DT_UNSIGNED, 0xFFFF, "65535"}, {DT_BCD, 0x1234, "1234"},
        {DT_BCD, 0x0009, "9"},     {DT_HEX, 0xABCD, "ABCD"},       {DT_HEX, 0x000F, "F"},
        {DT_OCTAL, 8, "10"},       {DT_OCTAL, 0xFFFF, "177777"},   {kOtherType, 0xFFFF, "65535"},
    };
    for (const auto& c : cases) {
        const auto value = static_cast<std::uint16_t>(c.value);
        EXPECT_EQ(formatted([&](const CDexmor& d, char* b) { d.ValuetoString(b, value, c.type); },
                            c.type, DS_WORD),
                  c.text);
    }
}

TEST(LongValuetoString, FormatsEachType) {
    const FormatCase cases[] = {
        {DT_SIGNED, 0x80000000u, "-2147483648"},
        {DT_SIGNED, 0xFFFFFFFFu, "-1"},
        {DT_SIGNED, 0x7FFFFFFFu, "2147483647"},
        {DT_UNSIGNED, 0xFFFFFFFFu, "4294967295"},
        {DT_BCD, 0x99999999u, "99999999"},
        {DT_HEX, 0xDEADBEEFu, "DEADBEEF"},
        {DT_HEX, 0, "0"},
        {DT_OCTAL, 0xFFFFFFFFu, "37777777777"},
        {kOtherType, 0xFFFFFFFFu, "4294967295"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            formatted([&](const CDexmor& d, char* b) { d.LongValuetoString(b, c.value, c.type); },
                      c.type, DS_DOUBLE_WORD),
            c.text);
    }
}

TEST(MaxNumberDigits, GivesTheWidestValueOfEachTypeAndSize) {
    struct Row {
        DATA_TYPE type;
        int word;
        int doubleWord;
    };
    // The sign is not counted. Octal carries 3 bits a digit, so 16 bits need 6 digits and 32 bits
    // need 11.
    const Row rows[] = {{DT_SIGNED, 5, 10},
                        {DT_UNSIGNED, 5, 10},
                        {DT_BCD, 4, 8},
                        {DT_HEX, 4, 8},
                        {DT_OCTAL, 6, 11}};
    const CDexmor dexmor;
    for (const auto& row : rows) {
        EXPECT_EQ(dexmor.MaxNumberDigits(row.type, DS_WORD), row.word) << row.type;
        EXPECT_EQ(dexmor.MaxNumberDigits(row.type, DS_DOUBLE_WORD), row.doubleWord) << row.type;
        // Any size other than a word is a double word.
        EXPECT_EQ(dexmor.MaxNumberDigits(row.type, static_cast<DATA_SIZE>(1)), row.doubleWord);
    }
}

}  // namespace
