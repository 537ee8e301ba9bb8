// Where on the wire each plug-in's encoded addresses lie, from the blocks the
// staged plug-ins make, and how a word is laid on registers and bits.
#include <gtest/gtest.h>

#include "plugin_encodings.h"
#include "runtime/modbus/modbus_target.h"

namespace kalvo {
namespace {

constexpr auto HR = ModbusTable::HoldingRegisters;
constexpr auto IR = ModbusTable::InputRegisters;
constexpr auto DI = ModbusTable::DiscreteInputs;
constexpr auto CO = ModbusTable::Coils;

// `expected` lists slave, table, first wire address and count of registers or bits. `defaultSlave`
// matters only when the address names no unit: with 9 as the default, "V2000" goes to slave 9 but
// "2-V2000" to slave 2.
struct SpanCase {
    const char* plugin;
    const char* text;
    std::int32_t valueKind;
    int defaultSlave;
    ModbusSpan expected;
};

// V addresses are octal, so V700 is 7 * 64 = 448. In the register rows, kinds 2 and 3 take two
// registers, kinds 0 and 1 take one. V40177 is word 127 of the inputs, which starts at 127 * 16 =
// 2032, and kind 3 makes it 32 inputs long.
const SpanCase kSpanCases[] = {
    // Koyo V-memory: holding register 41025 is V2000.
    {"Tavlin", "V2000", 1, 1, {1, HR, 1024, 1}},
    {"Tavlin", "V2000", 3, 1, {1, HR, 1024, 2}},
    {"Tavlin", "V2000", 0, 9, {9, HR, 1024, 1}},
    {"Tavlin", "2-V2000", 2, 9, {2, HR, 1024, 2}},
    {"Tavlin", "V700", 1, 1, {1, HR, 448, 1}},
    {"Tavlin", "V30000", 1, 1, {1, HR, 12288, 1}},
    {"Tavlin", "V0", 1, 1, {1, IR, 0, 1}},
    {"Tavlin", "V1000", 1, 1, {1, IR, 512, 1}},
    // A word of discrete inputs is sixteen of them, bit 0 first.
    {"Tavlin", "V40000", 1, 1, {1, DI, 0, 16}},
    {"Tavlin", "V40001", 1, 1, {1, DI, 16, 16}},
    {"Tavlin", "V40177", 3, 1, {1, DI, 2032, 32}},
    // Korvo C12 is holding register 40013; station 0 is the default slave.
    {"Korvo", "D,5,12,0", 1, 1, {1, HR, 12, 1}},
    {"Korvo", "0-C12", 1, 4, {4, HR, 12, 1}},
    {"Korvo", "5-C12", 1, 4, {5, HR, 12, 1}},
    {"Korvo", "0-N5", 3, 1, {1, HR, 4106, 2}},
    {"Korvo", "0-FP5", 3, 1, {1, HR, 2058, 2}},
    // A coil or an input is a single bit whatever the value's kind.
    {"Korvo", "0-O4101", 1, 1, {1, CO, 4101, 1}},
    {"Korvo", "0-I7", 3, 1, {1, DI, 7, 1}},
};

TEST(ModbusSpan, ThePluginsEncodingsLieWhereTheirPlcsKeepThem) {
    for (const SpanCase& c : kSpanCases) {
        SCOPED_TRACE(std::string(c.plugin) + " " + c.text);
        const PlcPoint point = test::pointEncodedBy(c.plugin, c.text, c.valueKind);
        // Any plug-in name other than "Tavlin" is taken as Korvo, so a row for a third plug-in
        // would need its own case here.
        const ModbusDialect dialect =
            std::string(c.plugin) == "Tavlin" ? ModbusDialect::Tavlin : ModbusDialect::Korvo;
        EXPECT_EQ(modbusSpanOf(dialect, point, c.defaultSlave), c.expected);
    }
}

TEST(ModbusSpan, BlocksNoPluginMakesAskForNothing) {
    struct Case {
        const char* what;
        ModbusDialect dialect;
        std::vector<std::uint8_t> encoded;
    };
    // Slave numbers end at 247, hence the 248 rows. Offsets are high byte first and count from 1,
    // so offset 0 names nothing. Bit word 0x1001 is index 4096, and its first input would be 4096
    // * 16 = 65536, one past the last 16-bit address.
    const Case cases[] = {
        {"Tavlin table 4", ModbusDialect::Tavlin, {255, 4, 0, 1, 255, 2}},
        {"Tavlin unit 0", ModbusDialect::Tavlin, {0, 3, 0, 1, 255, 2}},
        {"Tavlin unit 248", ModbusDialect::Tavlin, {248, 3, 0, 1, 255, 2}},
        {"Tavlin offset 0", ModbusDialect::Tavlin, {255, 3, 0, 0, 255, 2}},
        {"Tavlin bit word past the table", ModbusDialect::Tavlin, {255, 1, 0x10, 0x01, 255, 2}},
        {"Tavlin short block", ModbusDialect::Tavlin, {255, 3, 0, 1, 255}},
        {"Korvo station 248", ModbusDialect::Korvo, {248, 3, 0, 13, 0}},
        {"Korvo table 4", ModbusDialect::Korvo, {0, 4, 0, 13, 0}},
        {"Korvo register 0", ModbusDialect::Korvo, {0, 3, 0, 0, 0}},
        {"Korvo short block", ModbusDialect::Korvo, {0, 3, 0, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The value kind and the default slave are valid ones, so only the encoded block can be
        // the reason for nullopt.
        EXPECT_EQ(modbusSpanOf(c.dialect, PlcPoint{"", "", c.encoded, 1, {}}, 1), std::nullopt);
    }
}

TEST(ModbusSpan, ThirtyTwoBitsAreTwoRegistersLowWordFirst) {
    const ModbusSpan span{1, HR, 100, 2};
    const std::uint16_t wire[] = {0x5678, 0x1234};
    EXPECT_EQ(wordFromWire(span, wire), 0x12345678U);
    std::uint16_t back[2] = {};
    // The reverse direction uses another value, so neither half can be right by chance from the
    // first check.
    wordToWire(span, 0x0BADF00D, back);
    EXPECT_EQ(back[0], 0xF00D);
    EXPECT_EQ(back[1], 0x0BAD);
    // The mask covers the bits a span can hold: two registers give 32, one gives 16.
    EXPECT_EQ(spanMask(span), 0xFFFFFFFFU);
    EXPECT_EQ(spanMask(ModbusSpan{1, HR, 100, 1}), 0xFFFFU);
}

TEST(ModbusSpan, BitsMakeAWordBitZeroFirst) {
    const ModbusSpan word{1, DI, 16, 16};
    // On this side each bit takes a whole array element. Elements 0, 2 and 15 are 1, which gives 1
    // + 4 + 0x8000 = 0x8005.
    std::uint16_t bits[16] = {1, 0, 1};
    bits[15] = 1;
    EXPECT_EQ(wordFromWire(word, bits), 0x8005U);
    std::uint16_t back[16] = {};
    wordToWire(word, 0x8005, back);
    // Compares all sixteen elements, so the bits that are off have to be written as 0 as well.
    EXPECT_TRUE(std::equal(std::begin(bits), std::end(bits), std::begin(back)));
    EXPECT_EQ(spanMask(word), 0xFFFFU);

    // A single coil is a span of one bit, so its mask is 1 and not a register's 0xFFFF.
    const ModbusSpan coil{1, CO, 7, 1};
    const std::uint16_t on[] = {1};
    EXPECT_EQ(wordFromWire(coil, on), 1U);
    EXPECT_EQ(spanMask(coil), 1U);
}

}  // namespace
}  // namespace kalvo
