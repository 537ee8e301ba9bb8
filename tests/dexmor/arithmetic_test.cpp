/*
 * Checks the BCD conversions and the checksums of CDexmor against fixed values and at their edges.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "dexmor/dexmor.h"

namespace {

TEST(BcdArithmetic, ConvertsBothWays) {
    struct Case {
        std::uint32_t bcd;
        std::uint32_t binary;
    };
    const Case cases[] = {{0, 0},
                          {0x9, 9},
                          {0x10, 10},
                          {0x1234, 1234},
                          {0x99999999, 99999999},
                          {0x10000000, 10000000}};
    const CDexmor dexmor;
    for (const auto& c : cases) {
        EXPECT_EQ(dexmor.BCDToBinary(c.bcd), c.binary) << std::hex << c.bcd;
        EXPECT_EQ(dexmor.BinaryToBCD(c.binary), c.bcd) << c.binary;
    }
}

// Digits are not checked: each nibble counts as its value times its power of ten, so 0xA0 is 10 *
// 10. Eight nibbles of 15 give 166666665, which still fits in 32 bits.
TEST(BcdArithmetic, NibblesAboveNineCountAtTheirWeight) {
    const CDexmor dexmor;
    EXPECT_EQ(dexmor.BCDToBinary(0xA), 10u);
    EXPECT_EQ(dexmor.BCDToBinary(0xA0), 100u);
    EXPECT_EQ(dexmor.BCDToBinary(0xFFFFFFFF), 15u * 11111111u);
}

// 99999999 is the largest value eight BCD digits can hold. The step of 997 changes the low digits
// each time and keeps the loop to about 100000 rounds.
TEST(BcdArithmetic, RoundTripsTheWholeBcdRange) {
    const CDexmor dexmor;
    for (std::uint32_t value = 0; value <= 99999999u; value += 997) {
        ASSERT_EQ(dexmor.BCDToBinary(dexmor.BinaryToBCD(value)), value);
    }
}

std::uint16_t checksum(unsigned char type, const char* data, std::uint16_t length) {
    // Starts from a value that no case expects, so a result of 0 has to have been written.
    std::uint16_t output = 0xBEEF;
    CDexmor().CalculateChecksum(type, reinterpret_cast<const unsigned char*>(data), length,
                                &output);
    return output;
}

// The BCC is the XOR of the bytes, with its complement in the high byte: 01 and 02 give 03, and so
// 0xFC03. Two equal bytes cancel out to 0xFF00, which a plain sum would not. Unknown types give 0.
TEST(Checksum, CrcBccAndOtherTypes) {
    struct Case {
        const char* name;
        unsigned char type;
        const char* data;
        std::uint16_t length;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {"crc check value", 1, "123456789", 9, 0x31C3},
        {"crc of one bit", 1, "\x01", 1, 0x1021},
        {"crc of nothing", 1, "", 0, 0x0000},
        {"bcc", 2, "\x01\x02", 2, 0xFC03},
        {"bcc of nothing", 2, "", 0, 0xFF00},
        {"bcc cancels out", 2, "\x5A\x5A", 2, 0xFF00},
        {"type 0", 0, "123456789", 9, 0},
        {"type 3", 3, "123456789", 9, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(checksum(c.type, c.data, c.length), c.expected) << c.name;
}

// The length of 5 is ignored when there is no data, so the result equals that of an empty block.
TEST(Checksum, MissingDataCountsAsNone) {
    std::uint16_t output = 0;
    CDexmor().CalculateChecksum(2, nullptr, 5, &output);
    EXPECT_EQ(output, 0xFF00);
    CDexmor().CalculateChecksum(1, nullptr, 5, nullptr);  // nowhere to write: nothing happens
}

}  // namespace
