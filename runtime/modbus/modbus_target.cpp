/*
 * Turns a point's encoded address into the table, start and length that a Modbus request needs,
 * and converts between a point's raw word and the entries of such a request. modbusSpanOf() picks
 * the decoder for the dialect; both decoders resolve the slave through slaveOf() and end in
 * checked(). The span then governs the conversions: wordFromWire(), wordToWire() and spanMask()
 * take from it whether an entry is a bit or a register and how many there are.
 */
#include "runtime/modbus/modbus_target.h"

#include "drivers/korvo/encoded_address.h"
#include "drivers/korvo/korvo_tables.h"
#include "drivers/tavlin/encoded_address.h"
#include "drivers/tavlin/memory_areas.h"

namespace kalvo {
namespace {

// The encoded table byte is taken as it stands.
static_assert(static_cast<int>(ModbusTable::Coils) == tavlin::kCoils &&
              static_cast<int>(ModbusTable::DiscreteInputs) == tavlin::kDiscreteInputs &&
              static_cast<int>(ModbusTable::InputRegisters) == tavlin::kInputRegisters &&
              static_cast<int>(ModbusTable::HoldingRegisters) == tavlin::kHoldingRegisters);
static_assert(static_cast<int>(ModbusTable::Coils) == drivers::korvo::kCoils &&
              static_cast<int>(ModbusTable::DiscreteInputs) == drivers::korvo::kDiscreteInputs &&
              static_cast<int>(ModbusTable::InputRegisters) == drivers::korvo::kInputRegisters &&
              static_cast<int>(ModbusTable::HoldingRegisters) == drivers::korvo::kHoldingRegisters);

constexpr int kHighestSlave = 247;
constexpr std::uint32_t kTableSize = 0x10000;
constexpr int kBitsPerWord = 16;
constexpr int kHighestTableCode = static_cast<int>(ModbusTable::HoldingRegisters);

std::uint16_t wordsOf(std::int32_t valueKind) {
    return valueKind == 2 || valueKind == 3 ? 2 : 1;
}

// With 255 as the default marker, 255 gives defaultSlave, 17 stays 17 and 250 gives nothing.
// defaultSlave is handed on as it comes, without the range test.
std::optional<int> slaveOf(std::uint8_t given, std::uint8_t meansDefault, int defaultSlave) {
    if (given == meansDefault) return defaultSlave;
    if (given >= 1 && given <= kHighestSlave) return given;
    return std::nullopt;
}

// end() is one past the last entry, so a span may reach 0x10000 but not pass it: one register at
// 65535 ends at 65536 and is kept, two would end at 65537 and are refused.
std::optional<ModbusSpan> checked(ModbusSpan span) {
    if (span.end() > kTableSize) return std::nullopt;
    return span;
}

// Unit, table, offset (from 1) and type code; a word everywhere, so in a bit
// table word n is bits 16(n-1) to 16(n-1)+15.
std::optional<ModbusSpan> tavlinSpan(const PlcPoint& point, int defaultSlave) {
    using tavlin::kEncodedLength, tavlin::kTableByte, tavlin::kUnitByte, tavlin::kNoUnit,
        tavlin::kOffsetHighByte, tavlin::kOffsetLowByte;
    const auto& block = point.encoded;
    // The length is tested first, as the lines below index the block at fixed places. The bound on
    // the table byte keeps the cast to ModbusTable within its four values.
    if (block.size() < kEncodedLength || block[kTableByte] > kHighestTableCode) return std::nullopt;
    const auto slave = slaveOf(block[kUnitByte], kNoUnit, defaultSlave);
    const std::uint32_t offset = block[kOffsetHighByte] << 8 | block[kOffsetLowByte];
    if (!slave || offset == 0) return std::nullopt;
    ModbusSpan span{*slave, static_cast<ModbusTable>(block[kTableByte]), 0,
                    wordsOf(point.valueKind)};
    if (span.inBitTable()) {
        span.start = static_cast<std::uint16_t>((offset - 1) * kBitsPerWord);
        span.count = static_cast<std::uint16_t>(span.count * kBitsPerWord);
        // Tests the product as it was before the cast to 16 bits: offset 4097 gives 65536, which
        // start holds as 0, and checked() would let that pass.
        if ((offset - 1) * kBitsPerWord >= kTableSize) return std::nullopt;
    } else {
        span.start = static_cast<std::uint16_t>(offset - 1);
    }
    return checked(span);
}

// Station, table index and register (from 1); a coil or an input is one bit.
std::optional<ModbusSpan> korvoSpan(const PlcPoint& point, int defaultSlave) {
    using drivers::korvo::EncodedAddress;
    if (point.encoded.size() < EncodedAddress::kLength) return std::nullopt;
    const EncodedAddress address = EncodedAddress::read(point.encoded.data());
    const auto slave = slaveOf(address.station, 0, defaultSlave);
    if (!slave || address.table > kHighestTableCode || address.reg == 0) return std::nullopt;
    ModbusSpan span{*slave, static_cast<ModbusTable>(address.table),
                    static_cast<std::uint16_t>(address.reg - 1), wordsOf(point.valueKind)};
    // Replaces the count from wordsOf(), so even a 32-bit kind covers a single bit here.
    if (span.inBitTable()) span.count = 1;
    return checked(span);
}

}  // namespace

std::optional<ModbusSpan> modbusSpanOf(ModbusDialect dialect, const PlcPoint& point,
                                       int defaultSlave) {
    return dialect == ModbusDialect::Tavlin ? tavlinSpan(point, defaultSlave)
                                            : korvoSpan(point, defaultSlave);
}

std::uint32_t wordFromWire(const ModbusSpan& span, const std::uint16_t* wire) {
    std::uint32_t word = 0;
    if (span.inBitTable()) {
        for (int bit = 0; bit < span.count; ++bit) {
            if (wire[bit] != 0) word |= std::uint32_t{1} << bit;
        }
        return word;
    }
    // The lower register is the low word: entries 0x5678, 0x1234 give 0x12345678.
    for (int index = 0; index < span.count; ++index) {
        word |= std::uint32_t{wire[index]} << (kBitsPerWord * index);
    }
    return word;
}

void wordToWire(const ModbusSpan& span, std::uint32_t word, std::uint16_t* wire) {
    if (span.inBitTable()) {
        for (int bit = 0; bit < span.count; ++bit) wire[bit] = (word >> bit) & 1U;
        return;
    }
    for (int index = 0; index < span.count; ++index) {
        wire[index] = static_cast<std::uint16_t>(word >> (kBitsPerWord * index));
    }
}

std::uint32_t spanMask(const ModbusSpan& span) {
    const int bits = span.inBitTable() ? span.count : span.count * kBitsPerWord;
    // Shifting a 32-bit value by 32 is undefined, so a full word is handled apart; 16 bits give
    // 0xFFFF.
    return bits >= 32 ? 0xFFFFFFFFU : (std::uint32_t{1} << bits) - 1;
}

}  // namespace kalvo
