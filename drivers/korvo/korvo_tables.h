#pragma once

// The Korvo runtime's tag types and how they sit in the four Modbus tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvo::drivers::korvo {

// A Korvo tag type and where its index 0 lies in the five-or-six-digit Modbus numbering.
struct TagType {
    std::uint16_t number;
    std::string_view name;
    std::uint32_t modbusOfIndex0;
    std::uint32_t largestIndex;
    std::uint32_t step;

    std::uint32_t modbusNumber(std::uint32_t index) const { return modbusOfIndex0 + index * step; }
};

// Searched in this order, by number or by name.
inline constexpr std::array<TagType, 6> kTagTypes{{
    {1, "I", 10001, 65535, 1},
    {2, "F", 4097, 65535, 1},
    {4, "O", 1, 65535, 1},
    {5, "C", 40001, 2047, 1},
    {7, "N", 44097, 65535, 2},
    {19, "FP", 42049, 65535, 2},
}};

// One Modbus table, in table-index order: the leading digit of its Modbus numbers,
// the registers a panel may address in it and how the panel may use them.
struct ModbusTable {
    char digit;
    std::uint32_t lowestRegister;
    std::uint32_t highestRegister;
    bool readOnly;
    bool bitAddress;

    bool holds(std::uint32_t reg) const { return reg >= lowestRegister && reg <= highestRegister; }
};

enum : std::uint8_t { kCoils = 0, kDiscreteInputs = 1, kInputRegisters = 2, kHoldingRegisters = 3 };

// Holding registers have no upper limit of their own; the encoded block holds 16 bits.
inline constexpr std::array<ModbusTable, 4> kModbusTables{{
    {'0', 1, 8192, false, true},
    {'1', 1, 8192, true, true},
    {'3', 1, 8192, true, false},
    {'4', 1, 65535, false, false},
}};

// Table and register back to a type name. Searched in order; the first row whose
// table matches and whose range holds the register wins (so F is shadowed by O).
struct NameRow {
    std::uint8_t table;
    std::string_view name;
    std::uint32_t firstRegister;
    std::uint32_t lastRegister;
    std::uint32_t step;

    std::uint32_t index(std::uint32_t reg) const { return (reg - firstRegister) / step; }
};

inline constexpr std::array<NameRow, 6> kNameRows{{
    {kCoils, "O", 1, 8192, 1},
    {kCoils, "F", 4097, 8192, 1},
    {kDiscreteInputs, "I", 1, 8192, 1},
    {kHoldingRegisters, "C", 1, 2048, 1},
    {kHoldingRegisters, "FP", 2049, 4096, 2},
    {kHoldingRegisters, "N", 4097, 8192, 2},
}};

// The highest Modbus slave number.
inline constexpr std::uint32_t kHighestStation = 247;
// The longest address text either text form may have.
inline constexpr std::size_t kLongestText = 255;

const TagType* findTagType(std::uint32_t number);
// `name` already in upper case.
const TagType* findTagType(std::string_view name);
// The table index of a leading Modbus digit, or -1.
int tableOfDigit(char digit);
const ModbusTable* findModbusTable(std::uint32_t table);
const NameRow* findNameRow(std::uint32_t table, std::uint32_t reg);

}  // namespace kalvo::drivers::korvo
