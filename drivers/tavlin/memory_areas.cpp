/*
 * Translates between Koyo memory numbers and Modbus numbers through fixed tables. On the way in,
 * findMnemonic turns typed letters into a type code and findArea picks the row holding the octal
 * number, whose offsetOf gives the offset to encode. On the way back, modbusNumber rebuilds the
 * decimal Modbus number from table and offset, and findAreaByModbus or firstAreaOfType picks the
 * row to count back from. The searches return pointers into constant tables, or null when nothing
 * matches, so results stay valid for the whole run and need no freeing.
 */
#include "memory_areas.h"

#include <algorithm>
#include <array>

namespace kalvo::tavlin {

namespace {

// The type codes must agree with the first column of kAreas, since they are the only link between
// the two tables. The digit count is the width of the highest octal number of the type: V reaches
// 41237, so 5, while SP ends at 777, so 3.
constexpr std::array kMnemonics{
    Mnemonic{"X", 0, 4},  Mnemonic{"Y", 1, 4},  Mnemonic{"V", 2, 5}, Mnemonic{"C", 3, 4},
    Mnemonic{"SP", 4, 3}, Mnemonic{"CT", 5, 3}, Mnemonic{"T", 6, 3}, Mnemonic{"S", 7, 4},
    Mnemonic{"GX", 8, 4}, Mnemonic{"GY", 9, 4},
};

constexpr auto D = AreaSize::Discrete;
constexpr auto W = AreaSize::Word;

// Searched top to bottom: where ranges overlap the earlier row wins, so the
// last two rows only ever serve V7600-V7777.
constexpr std::array kAreas{
    // type, octal range, read-only, size, bit suffix, Modbus low and high, table, base
    MemoryArea{0, 0, 01777, true, D, false, 12049, 13072, kDiscreteInputs, 10000},       // X
    MemoryArea{2, 040400, 040477, true, D, true, 12049, 13072, kDiscreteInputs, 10000},  // V
    MemoryArea{1, 0, 01777, false, D, false, 2049, 3072, kCoils, 0},                     // Y
    MemoryArea{2, 040500, 040577, false, D, true, 2049, 3072, kCoils, 0},                // V
    MemoryArea{3, 0, 03777, false, D, false, 3073, 5120, kCoils, 0},                     // C
    MemoryArea{2, 040600, 040777, false, D, true, 3073, 5120, kCoils, 0},                // V
    MemoryArea{4, 0, 0777, true, D, false, 13073, 13584, kDiscreteInputs, 10000},        // SP
    MemoryArea{2, 041200, 041237, true, D, true, 13073, 13584, kDiscreteInputs, 10000},  // V
    MemoryArea{6, 0, 0377, false, D, false, 6145, 6400, kCoils, 0},                      // T
    MemoryArea{2, 041100, 041117, false, D, true, 6145, 6400, kCoils, 0},                // V
    MemoryArea{2, 0, 0377, true, W, false, 30001, 30256, kInputRegisters, 30000},        // V
    MemoryArea{5, 0, 0377, false, D, false, 6401, 6656, kCoils, 0},                      // CT
    MemoryArea{2, 041140, 041157, false, D, true, 6401, 6656, kCoils, 0},                // V
    MemoryArea{2, 01000, 01177, true, W, false, 30513, 30640, kInputRegisters, 30000},   // V
    MemoryArea{7, 0, 01777, false, D, false, 5121, 6144, kCoils, 0},                     // S
    MemoryArea{2, 041000, 041077, false, D, true, 5121, 6144, kCoils, 0},                // V
    MemoryArea{8, 0, 03777, true, D, false, 10001, 12048, kDiscreteInputs, 10000},       // GX
    MemoryArea{2, 040000, 040177, true, W, true, 10001, 12048, kDiscreteInputs, 10000},  // V
    MemoryArea{9, 0, 03777, false, D, false, 1, 2048, kCoils, 0},                        // GY
    MemoryArea{2, 040200, 040377, false, D, true, 1, 2048, kCoils, 0},                   // V
    MemoryArea{2, 01200, 07577, false, W, false, 40641, 43968, kHoldingRegisters, 40000},
    MemoryArea{2, 010000, 023416, false, W, false, 44097, 49999, kHoldingRegisters, 40000},
    MemoryArea{2, 023417, 037777, false, W, false, 410000, 416384, kHoldingRegisters, 400000},
    MemoryArea{2, 0700, 0777, false, W, false, 40449, 40960, kHoldingRegisters, 40000},
    MemoryArea{2, 07400, 07777, false, W, false, 43841, 44096, kHoldingRegisters, 40000},
    MemoryArea{2, 037000, 037777, false, W, false, 415873, 416384, kHoldingRegisters, 400000},
};

// Holding registers above offset 9999 are numbered in the six-digit notation.
constexpr std::uint16_t kLastFiveDigitOffset = 9999;

// The base is added to an offset that already counts from one: discrete input offset 1 is number
// 10001, with no further correction.
struct TableBase {
    std::uint8_t table;
    std::uint32_t base;
};
constexpr std::array kTableBases{
    TableBase{kCoils, 0},
    TableBase{kDiscreteInputs, 10000},
    TableBase{kInputRegisters, 30000},
    TableBase{kHoldingRegisters, 40000},
};
// Must equal the base in the kAreas rows that start at 410000 and 415873, or their offsets would
// not decode back to the same row.
constexpr std::uint32_t kWideHoldingBase = 400000;

// Row order decides the result for every lookup built on this, so moving a row in kAreas can
// change which area an address gets.
template <typename Predicate>
const MemoryArea* firstArea(Predicate predicate) {
    const auto* it = std::find_if(kAreas.begin(), kAreas.end(), predicate);
    return it == kAreas.end() ? nullptr : &*it;
}

}  // namespace

// Compares the whole text, so "C" never matches "CT" and an empty text finds nothing. The caller
// must fold to upper case first.
const Mnemonic* findMnemonic(std::string_view upperLetters) {
    const auto* it = std::find_if(kMnemonics.begin(), kMnemonics.end(),
                                  [&](const Mnemonic& m) { return m.letters == upperLetters; });
    return it == kMnemonics.end() ? nullptr : &*it;
}

const Mnemonic* mnemonicOfType(std::uint8_t typeCode) {
    const auto* it = std::find_if(kMnemonics.begin(), kMnemonics.end(),
                                  [&](const Mnemonic& m) { return m.typeCode == typeCode; });
    return it == kMnemonics.end() ? nullptr : &*it;
}

// V7500 lies in both the 1200-7577 and the 7400-7777 row and gets the earlier one; V7600 is past
// the end of the first and falls through to the second.
const MemoryArea* findArea(std::uint8_t typeCode, std::uint32_t number) {
    return firstArea(
        [&](const MemoryArea& a) { return a.typeCode == typeCode && a.holdsNumber(number); });
}

// Enough to identify the area for every type but V, because each of the others has a single row.
const MemoryArea* firstAreaOfType(std::uint8_t typeCode) {
    return firstArea([&](const MemoryArea& a) { return a.typeCode == typeCode; });
}

// Where two V rows share Modbus numbers, both lead to the same V number: 43900 is V7473 counted
// from 40641 as well as from 43841.
const MemoryArea* findAreaByModbus(std::uint8_t typeCode, std::uint32_t modbus) {
    return firstArea(
        [&](const MemoryArea& a) { return a.typeCode == typeCode && a.holdsModbus(modbus); });
}

std::optional<std::uint32_t> modbusNumber(std::uint8_t table, std::uint16_t offset) {
    // Holding offset 9999 becomes 49999, but 10000 becomes 410000; adding 40000 would give 50000,
    // which no row holds.
    if (table == kHoldingRegisters && offset > kLastFiveDigitOffset) {
        return kWideHoldingBase + offset;
    }
    for (const TableBase& entry : kTableBases) {
        if (entry.table == table) return entry.base + offset;
    }
    return std::nullopt;
}

}  // namespace kalvo::tavlin
