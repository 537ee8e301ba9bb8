/*
 * Checks the two text-to-number parsers, StringtoValue for 16 bits and StringtoLongValue for 32,
 * in what they accept, store and report. Two tables list texts with the expected value or the
 * exact message, and check() runs each row against a guarded buffer with a MessageCapture in
 * place. Further tests try very long texts, null pointers and round trips through the formatting
 * functions. One rule shapes the output variables throughout: the signed type writes an int32_t in
 * both parsers, while the other types write a number of the parser's own width.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dexmor/dexmor.h"
#include "message_capture.h"

namespace {

constexpr unsigned kInfoBox = VY_MB_OK | VY_MB_ICONINFORMATION;
constexpr unsigned char kGuard = 0xAB;
// Outside the five named types; the tables expect it to be parsed and refused like unsigned.
const auto kOtherType = static_cast<DATA_TYPE>(7);

// An accepted text gives `value` and no message; a rejected one shows
// `message` and leaves the output alone.
struct Case {
    const char* text;
    DATA_TYPE type;
    const char* message;  // nullptr: accepted
    // Wide enough for both INT32_MIN and 0xFFFFFFFF. Rejected rows carry a 0 that check() does not
    // read.
    std::int64_t value;
};

std::string describe(const Case& c) {
    return "text \"" + std::string(c.text) + "\" type " + std::to_string(c.type);
}

// The output as the parse wrote it: an int32_t for the signed type, an unsigned
// number of the given width for the others.
std::int64_t readOutput(const unsigned char* output, DATA_TYPE type, std::size_t unsignedWidth) {
    if (type == DT_SIGNED) {
        std::int32_t value;
        std::memcpy(&value, output, sizeof value);
        // Widening keeps the sign, so four FF bytes read here give -1, while the unsigned 32-bit
        // branch gives 4294967295.
        return value;
    }
    if (unsignedWidth == sizeof(std::uint16_t)) {
        std::uint16_t value;
        std::memcpy(&value, output, sizeof value);
        return value;
    }
    std::uint32_t value;
    std::memcpy(&value, output, sizeof value);
    return value;
}

using Parse = bool (CDexmor::*)(const char*, void*, DATA_TYPE, const char*);

// The output sits in a guarded buffer so that a write of the wrong width, or
// any write on failure, shows.
void check(const Case& c, Parse parse, std::size_t unsignedWidth) {
    // The signed type fills 4 bytes even in the 16-bit parser, so only the other types use the
    // width passed in.
    const std::size_t width = c.type == DT_SIGNED ? sizeof(std::int32_t) : unsignedWidth;
    MessageCapture capture;
    // Aligned so that the parser may store a whole number through the pointer.
    alignas(8) std::array<unsigned char, 16> output;
    output.fill(kGuard);
    CDexmor dexmor;

    const bool ok = (dexmor.*parse)(c.text, output.data(), c.type, "error_string");

    // After a refusal all 16 bytes must be untouched; after success the first ones belong to the
    // value. An unsigned word starts the check at byte 2, a signed one at byte 4.
    for (std::size_t i = c.message ? 0 : width; i < output.size(); ++i) {
        // A fatal failure leaves check() only, so the table loop goes on with the next row.
        ASSERT_EQ(output[i], kGuard) << describe(c) << ": byte " << i << " written";
    }
    if (c.message) {
        EXPECT_FALSE(ok) << describe(c);
        ASSERT_EQ(capture.shown.size(), 1u) << describe(c);
        EXPECT_EQ(capture.shown[0].text, c.message) << describe(c);
        EXPECT_EQ(capture.shown[0].style, kInfoBox) << describe(c);
        return;
    }
    EXPECT_TRUE(ok) << describe(c);
    // The streamed part is evaluated only when the expectation fails, so shown[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(capture.shown.empty()) << describe(c) << ": " << capture.shown[0].text;
    const std::int64_t value = readOutput(output.data(), c.type, unsignedWidth);
    EXPECT_EQ(value, c.value) << describe(c);
}

// ---- 16 bits ----

const char* const kEmpty = "The number is an empty string ";
const char* const kNotSigned = "The number is not a signed value ";
// Signed and BCD report range with a trailing blank; the other types use kRange without it.
const char* const kRangeBlank = "The number is out of range. ";
const char* const kRange = "The number is out of range.";
const char* const kNotBcd = "The number is not a BCD value ";
const char* const kNotHex = "The number is not a hex value ";
// Blanks alone get this text with a capital H, whereas a wrong digit in hexadecimal gets kNotHex.
const char* const kNoHex = "The number is not a Hex value ";
const char* const kNotOctal = "The number is not an octal value ";
const char* const kNotUnsigned = "The number is not an unsigned value ";

// Leading blanks are skipped, trailing ones refuse the text, and leading zeros do not count
// towards the range. A lone minus counts as empty, not as a malformed number. Blanks alone differ
// by type: BCD takes them as 0, the others refuse them. Several range rows sit just past the
// limit: octal 200000 is 2 * 8^5 = 65536, one more than 177777.
const Case kWordCases[] = {
    // Empty texts, whatever the type.
    {"", DT_SIGNED, kEmpty, 0},
    {"-", DT_SIGNED, kEmpty, 0},
    {"", DT_BCD, kEmpty, 0},
    {"-", DT_HEX, kEmpty, 0},
    {"-", DT_UNSIGNED, kEmpty, 0},
    // Signed.
    {"0", DT_SIGNED, nullptr, 0},
    {"32767", DT_SIGNED, nullptr, 32767},
    {"-32768", DT_SIGNED, nullptr, -32768},
    {"-0", DT_SIGNED, nullptr, 0},
    {"  12", DT_SIGNED, nullptr, 12},
    {"  -12", DT_SIGNED, nullptr, -12},
    {"000012", DT_SIGNED, nullptr, 12},
    {"32768", DT_SIGNED, kRangeBlank, 0},
    {"-32769", DT_SIGNED, kRangeBlank, 0},
    {"99999999999999999999999", DT_SIGNED, kRangeBlank, 0},
    {"-99999999999999999999999", DT_SIGNED, kRangeBlank, 0},
    {"12 ", DT_SIGNED, kNotSigned, 0},
    {"-12 ", DT_SIGNED, kNotSigned, 0},
    {"1a", DT_SIGNED, kNotSigned, 0},
    {"+5", DT_SIGNED, kNotSigned, 0},
    {"--5", DT_SIGNED, kNotSigned, 0},
    {"- 5", DT_SIGNED, kNotSigned, 0},
    {"   ", DT_SIGNED, kNotSigned, 0},
    {"  -", DT_SIGNED, kNotSigned, 0},
    {"x-5", DT_SIGNED, kNotSigned, 0},
    // Text before the minus must not slip through as a number of its own.
    {"0-3", DT_SIGNED, kNotSigned, 0},
    {"5-3", DT_SIGNED, kNotSigned, 0},
    // BCD.
    {"1234", DT_BCD, nullptr, 0x1234},
    {"9999", DT_BCD, nullptr, 0x9999},
    {"0000001", DT_BCD, nullptr, 0x0001},
    {"000000000000000000000000000009999", DT_BCD, nullptr, 0x9999},
    {"  12", DT_BCD, nullptr, 0x12},
    {"0", DT_BCD, nullptr, 0},
    {"   ", DT_BCD, nullptr, 0},
    {"10000", DT_BCD, kRangeBlank, 0},
    {"99999999999999999999999", DT_BCD, kRangeBlank, 0},
    {"12 ", DT_BCD, kNotBcd, 0},
    {"12A", DT_BCD, kNotBcd, 0},
    {"-1", DT_BCD, kNotBcd, 0},
    // Hexadecimal.
    {"FFFF", DT_HEX, nullptr, 0xFFFF},
    {"ffff", DT_HEX, nullptr, 0xFFFF},
    {"  1a", DT_HEX, nullptr, 0x1A},
    {"0", DT_HEX, nullptr, 0},
    {"0000FFFF", DT_HEX, nullptr, 0xFFFF},
    {"10000", DT_HEX, kRange, 0},
    {"FFFFFFFFFFFFFFFFFFFFFFFF", DT_HEX, kRange, 0},
    {"12 ", DT_HEX, kNotHex, 0},
    {"G", DT_HEX, kNotHex, 0},
    {"0x12", DT_HEX, kNotHex, 0},
    {"   ", DT_HEX, kNoHex, 0},
    // Octal.
    {"177777", DT_OCTAL, nullptr, 0xFFFF},
    {"  17", DT_OCTAL, nullptr, 15},
    {"200000", DT_OCTAL, kRange, 0},
    {"8", DT_OCTAL, kNotOctal, 0},
    {"12 ", DT_OCTAL, kNotOctal, 0},
    {"   ", DT_OCTAL, kNotOctal, 0},
    // Unsigned, and any type beyond the five.
    {"65535", DT_UNSIGNED, nullptr, 65535},
    {"  12", DT_UNSIGNED, nullptr, 12},
    {"65536", DT_UNSIGNED, kRange, 0},
    {"99999999999999999999999", DT_UNSIGNED, kRange, 0},
    {"-1", DT_UNSIGNED, kNotUnsigned, 0},
    {"12 ", DT_UNSIGNED, kNotUnsigned, 0},
    {"1F", DT_UNSIGNED, kNotUnsigned, 0},
    {"   ", DT_UNSIGNED, kNotUnsigned, 0},
    {"65535", kOtherType, nullptr, 65535},
    {"x", kOtherType, kNotUnsigned, 0},
};

TEST(StringtoValue, AcceptsAndRejectsAsEachTypeRequires) {
    for (const auto& c : kWordCases) check(c, &CDexmor::StringtoValue, sizeof(std::uint16_t));
}

// ---- 32 bits ----

const char* const kNotEntered = "The number is not entered ";
const char* const kLongNotSigned = "The number is not a signed value ";
const char* const kLongRange = "The number is out of range";
const char* const kLongNotBcd = "The number is not a BCD value ";
// The blank and full stop belong to the text for a wrong digit; kLongNoHex, without the full stop,
// answers blanks alone.
const char* const kLongNotHexDigits = "The number is not a hex value .";
const char* const kLongNoHex = "The number is not a hex value ";
const char* const kLongNotOctalDigits = "The number is not an octal value";
const char* const kLongNoOctal = "The number is not an octal value ";
const char* const kLongNotUnsigned = "The number is not an unsigned value";

// Length matters here as it does not in the 16-bit parser: " 2147483647" and "-000000000001" are
// refused as out of range although both values would fit. BCD stops at 8 digits of 4 bits each, so
// a ninth is out of range. In octal, 40000000000 is 4 * 8^10 = 2^32, one past 37777777777.
const Case kLongCases[] = {
    {"", DT_SIGNED, kNotEntered, 0},
    {"-", DT_SIGNED, kNotEntered, 0},
    {"-", DT_OCTAL, kNotEntered, 0},
    {"", DT_UNSIGNED, kNotEntered, 0},
    // Signed: the limits are compared as texts, leading blanks counted.
    {"-2147483648", DT_SIGNED, nullptr, INT32_MIN},
    {"2147483647", DT_SIGNED, nullptr, INT32_MAX},
    {"-0", DT_SIGNED, nullptr, 0},
    {"  12", DT_SIGNED, nullptr, 12},
    {"  -12", DT_SIGNED, nullptr, -12},
    {"-2147483649", DT_SIGNED, kLongRange, 0},
    {"2147483648", DT_SIGNED, kLongRange, 0},
    {"12345678901", DT_SIGNED, kLongRange, 0},
    {" 2147483647", DT_SIGNED, kLongRange, 0},
    {"-000000000001", DT_SIGNED, kLongRange, 0},
    {"99999999999999999999999", DT_SIGNED, kLongRange, 0},
    {"12 ", DT_SIGNED, kLongNotSigned, 0},
    {"1-", DT_SIGNED, kLongNotSigned, 0},
    {"5-3", DT_SIGNED, kLongNotSigned, 0},
    {"   ", DT_SIGNED, kLongNotSigned, 0},
    {"--1", DT_SIGNED, kLongNotSigned, 0},
    // BCD.
    {"99999999", DT_BCD, nullptr, 0x99999999},
    {"12345678", DT_BCD, nullptr, 0x12345678},
    {"  12", DT_BCD, nullptr, 0x12},
    {"123456789", DT_BCD, kLongRange, 0},
    {"1234567A", DT_BCD, kLongNotBcd, 0},
    {"12 ", DT_BCD, kLongNotBcd, 0},
    // Hexadecimal: nine characters are out of range before any digit check.
    {"FFFFFFFF", DT_HEX, nullptr, 0xFFFFFFFF},
    {"ffffffff", DT_HEX, nullptr, 0xFFFFFFFF},
    {"  1A", DT_HEX, nullptr, 0x1A},
    {"100000000", DT_HEX, kLongRange, 0},
    {"GGGGGGGGG", DT_HEX, kLongRange, 0},
    {"1G", DT_HEX, kLongNotHexDigits, 0},
    {"12 ", DT_HEX, kLongNotHexDigits, 0},
    {"   ", DT_HEX, kLongNoHex, 0},
    // Octal.
    {"37777777777", DT_OCTAL, nullptr, 0xFFFFFFFF},
    {"  17", DT_OCTAL, nullptr, 15},
    {"40000000000", DT_OCTAL, kLongRange, 0},
    {"777777777777", DT_OCTAL, kLongRange, 0},
    {"8", DT_OCTAL, kLongNotOctalDigits, 0},
    {"12 ", DT_OCTAL, kLongNotOctalDigits, 0},
    {"   ", DT_OCTAL, kLongNoOctal, 0},
    // Unsigned, and any type beyond the five.
    {"4294967295", DT_UNSIGNED, nullptr, 0xFFFFFFFF},
    {"  12", DT_UNSIGNED, nullptr, 12},
    {"4294967296", DT_UNSIGNED, kLongRange, 0},
    {"99999999999", DT_UNSIGNED, kLongRange, 0},
    {"-1", DT_UNSIGNED, kLongNotUnsigned, 0},
    {"12 ", DT_UNSIGNED, kLongNotUnsigned, 0},
    {"   ", DT_UNSIGNED, kLongNotUnsigned, 0},
    {"4294967295", kOtherType, nullptr, 0xFFFFFFFF},
};

TEST(StringtoLongValue, AcceptsAndRejectsAsEachTypeRequires) {
    for (const auto& c : kLongCases) check(c, &CDexmor::StringtoLongValue, sizeof(std::uint32_t));
}

// ---- both ----

const DATA_TYPE kAllTypes[] = {DT_SIGNED, DT_UNSIGNED, DT_BCD, DT_HEX, DT_OCTAL};

// Long enough to overflow any fixed buffer or any accumulator.
struct LongText {
    std::string text;
    bool wordAccepted;  // the 16-bit forms have no length limit
};

TEST(NumberParsing, LongTextsNeitherOverflowNorWriteOnFailure) {
    // 7 is a digit in all five types, so the first text fails on size alone. The last holds the
    // value 1 behind 5000 blanks: the 16-bit parser skips them, the 32-bit one refuses the text.
    const LongText texts[] = {
        {std::string(10000, '7'), false},
        {"-" + std::string(5000, '9'), false},
        {std::string(5000, ' ') + "1", true},
    };
    for (const auto& [text, wordAccepted] : texts) {
        for (DATA_TYPE type : kAllTypes) {
            for (Parse parse : {&CDexmor::StringtoValue, &CDexmor::StringtoLongValue}) {
                // True for one combination only: the blank-padded text in the 16-bit parser,
                // whichever of the five types is asked for.
                const bool accepted = wordAccepted && parse == &CDexmor::StringtoValue;
                MessageCapture capture;
                std::array<unsigned char, 8> output;
                output.fill(kGuard);
                CDexmor dexmor;
                const bool ok = (dexmor.*parse)(text.c_str(), output.data(), type, "error_string");
                EXPECT_EQ(ok, accepted) << text.substr(0, 8) << "... type " << type;
                EXPECT_EQ(capture.shown.size(), accepted ? 0u : 1u);
                if (accepted) {
                    EXPECT_EQ(readOutput(output.data(), type, sizeof(std::uint16_t)), 1);
                } else {
                    for (unsigned char byte : output) ASSERT_EQ(byte, kGuard);
                }
            }
        }
    }
}

TEST(NumberParsing, NullTextIsEmptyAndNullOutputIsNotWritten) {
    MessageCapture capture;
    CDexmor dexmor;
    EXPECT_FALSE(dexmor.StringtoValue(nullptr, nullptr, DT_UNSIGNED, "error_string"));
    EXPECT_FALSE(dexmor.StringtoLongValue(nullptr, nullptr, DT_UNSIGNED, "error_string"));
    // With no place to store it, a valid text still succeeds and shows nothing.
    EXPECT_TRUE(dexmor.StringtoValue("12", nullptr, DT_SIGNED, "error_string"));
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{kEmpty, kNotEntered}));
}

TEST(NumberParsing, EveryWordValueSurvivesFormattingAndParsing) {
    MessageCapture capture;
    CDexmor dexmor;
    char text[16];
    for (DATA_TYPE type : kAllTypes) {
        // The counter has 32 bits because a 16-bit one would wrap from 0xFFFF to 0 and never end
        // the loop.
        for (std::uint32_t v = 0; v <= 0xFFFF; ++v) {
            const auto value = static_cast<std::uint16_t>(v);
            // A word that changes on the way to binary and back has a digit above 9, so it is no
            // BCD value; 0x1234 comes back as it was and is tried.
            if (type == DT_BCD && dexmor.BinaryToBCD(dexmor.BCDToBinary(value)) != value) continue;
            dexmor.ValuetoString(text, value, type);
            if (type == DT_SIGNED) {
                // An int32_t is required: the signed form would write past a 16-bit variable.
                std::int32_t parsed = 0;
                ASSERT_TRUE(dexmor.StringtoValue(text, &parsed, type, "error_string")) << text;
                // 0xFFFF prints as "-1" and parses to -1, so the word has to be read as signed for
                // the comparison.
                ASSERT_EQ(parsed, static_cast<std::int16_t>(value)) << text;
            } else {
                std::uint16_t parsed = 0;
                ASSERT_TRUE(dexmor.StringtoValue(text, &parsed, type, "error_string"))
                    << text << " type " << type;
                ASSERT_EQ(parsed, value) << text << " type " << type;
            }
        }
    }
    EXPECT_TRUE(capture.shown.empty());
}

TEST(NumberParsing, DoubleWordValuesSurviveFormattingAndParsing) {
    std::vector<std::uint32_t> values = {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 99999999u};
    // An odd step changes the low bits from value to value and gives 65552 samples. The 64-bit
    // counter can pass 0xFFFFFFFF and so ends the loop.
    for (std::uint64_t v = 0; v <= 0xFFFFFFFFull; v += 65521) {
        values.push_back(static_cast<std::uint32_t>(v));
    }
    MessageCapture capture;
    CDexmor dexmor;
    char text[16];
    for (DATA_TYPE type : kAllTypes) {
        for (std::uint32_t value : values) {
            // Only BCD patterns are BCD values.
            const std::uint32_t expected =
                type == DT_BCD ? dexmor.BinaryToBCD(value % 100000000u) : value;
            // For BCD the remainder keeps the last eight decimal digits: 0xFFFFFFFF is 4294967295,
            // which becomes 94967295 and goes in as 0x94967295.
            dexmor.LongValuetoString(text, expected, type);
            std::uint32_t parsed = 0;  // the signed form writes an int32_t of the same size
            ASSERT_TRUE(dexmor.StringtoLongValue(text, &parsed, type, "error_string"))
                << text << " type " << type;
            // Compares bits, so signed needs no branch: 0xFFFFFFFF prints as "-1" and the parse
            // stores those same bits again.
            ASSERT_EQ(parsed, expected) << text << " type " << type;
        }
    }
    EXPECT_TRUE(capture.shown.empty());
}

}  // namespace
