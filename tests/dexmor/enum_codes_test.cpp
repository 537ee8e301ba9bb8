/*
 * Checks CDexmor's byte-to-enumeration conversions and their reverses for eight settings, mostly
 * from one table. The first two tests run each row through function pointers, so a row states only
 * how many codes are valid and what the default is. The last test calls the conversions by name,
 * because the values it needs depend on how many bits each enumeration has.
 */
#include <gtest/gtest.h>

#include "dexmor/dexmor.h"

namespace {

// One row per enumeration pair: every valid code maps to itself both ways,
// every other byte to the setting's default.
struct CodePair {
    const char* name;
    // Valid codes run from 0 to validCount - 1, so baud with 6 accepts 0 to 5 and gives its
    // fallback 3 for 6 to 255.
    unsigned validCount;
    unsigned fallback;
    unsigned (*fromByte)(const CDexmor&, unsigned char);
    unsigned (*toByte)(const CDexmor&, unsigned);
};

// The lambdas capture nothing and so convert to plain function pointers. The casts to unsigned
// give eight different enumeration types one signature, which lets a single table hold them.
#define KALVO_CODE_PAIR(name, Enum, count, fallback, From, To)                                  \
    CodePair {                                                                                  \
        name, count, fallback,                                                                  \
            [](const CDexmor& d, unsigned char c) { return static_cast<unsigned>(d.From(c)); }, \
            [](const CDexmor& d, unsigned v) {                                                  \
                return static_cast<unsigned>(d.To(static_cast<Enum>(v)));                       \
            }                                                                                   \
    }

const CodePair kPairs[] = {
    KALVO_CODE_PAIR("baud", BAUD_ENUM, 6, 3, ConvertUnsignedChartoBaudEnum,
                    ConvertBaudrateEnumtoUnsignedChar),
    KALVO_CODE_PAIR("parity", PARITY_ENUM, 3, 0, ConvertUnsignedChartoParityEnum,
                    ConvertParityEnumtoUnsignedChar),
    KALVO_CODE_PAIR("interface", RS232_422_485, 3, 0, ConvertUnsignedChartoRS232Enum,
                    ConvertRS232EnumtoUnsignedChar),
    KALVO_CODE_PAIR("stop", STOP_ENUM, 2, 0, ConvertUnsignedChartoStopEnum,
                    ConvertStopEnumtoUnsignedChar),
    KALVO_CODE_PAIR("data", DATA_ENUM, 2, 0, ConvertUnsignedChartoDataEnum,
                    ConvertDataEnumtoUnsignedChar),
    KALVO_CODE_PAIR("checksum", PLCCHECKSUM_TYPE, 2, 0, ConvertUnsignedChartoChecksumEnum,
                    ConvertChecksumEnumtoUnsignedChar),
    KALVO_CODE_PAIR("rts", CONTROL_RTS, 2, 0, ConvertUnsignedChartoControlRTSEnum,
                    ConvertControlRTSEnumtoUnsignedChar),
    KALVO_CODE_PAIR("cts", REQUIRE_CTS, 2, 0, ConvertUnsignedChartoRequireCTSEnum,
                    ConvertRequireCTSEnumtoUnsignedChar),
};

TEST(EnumCodes, ValidCodesMapToThemselvesBothWays) {
    const CDexmor dexmor;
    for (const auto& pair : kPairs) {
        for (unsigned value = 0; value < pair.validCount; ++value) {
            EXPECT_EQ(pair.fromByte(dexmor, static_cast<unsigned char>(value)), value) << pair.name;
            EXPECT_EQ(pair.toByte(dexmor, value), value) << pair.name;
        }
    }
}

TEST(EnumCodes, EveryOtherByteGivesTheDefault) {
    const CDexmor dexmor;
    for (const auto& pair : kPairs) {
        // The counter is unsigned rather than unsigned char, since a byte could never exceed 255
        // and the loop would not end.
        for (unsigned code = pair.validCount; code <= 255; ++code) {
            ASSERT_EQ(pair.fromByte(dexmor, static_cast<unsigned char>(code)), pair.fallback)
                << pair.name << " code " << code;
        }
    }
}

// The two-valued settings do not appear: 0 and 1 fill their enumerations, so they have no spare
// value to try.
TEST(EnumCodes, OutOfRangeEnumValuesGiveTheDefaultCode) {
    // Only values the enumerations can hold: baud 6 and 7, three-valued 3.
    const CDexmor dexmor;
    EXPECT_EQ(dexmor.ConvertBaudrateEnumtoUnsignedChar(static_cast<BAUD_ENUM>(6)), 3);
    EXPECT_EQ(dexmor.ConvertBaudrateEnumtoUnsignedChar(static_cast<BAUD_ENUM>(7)), 3);
    EXPECT_EQ(dexmor.ConvertParityEnumtoUnsignedChar(static_cast<PARITY_ENUM>(3)), 0);
    EXPECT_EQ(dexmor.ConvertRS232EnumtoUnsignedChar(static_cast<RS232_422_485>(3)), 0);
}

}  // namespace
