#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kalvo::tavlin {

// Memory-type letters as the user types them, with the code the panel receives
// and the width of the octal number in the normal form.
struct Mnemonic {
    std::string_view letters;
    std::uint8_t typeCode;
    int digits;
};

enum class AreaSize : std::uint8_t { Discrete, Word };

// Modbus tables as the panel-side driver numbers them.
enum ModbusTable : std::uint8_t {
    kCoils = 0,
    kDiscreteInputs = 1,
    kInputRegisters = 2,
    kHoldingRegisters = 3,
};

// One stretch of PLC memory and where it appears in the Modbus map. Ranges are
// octal, as written in the PLC family's notation; Modbus numbers are decimal.
struct MemoryArea {
    std::uint8_t typeCode;
    std::uint32_t rangeStart;
    std::uint32_t rangeEnd;
    bool readOnly;
    AreaSize size;
    bool bitSuffixAllowed;
    std::uint32_t modbusLow;
    std::uint32_t modbusHigh;
    ModbusTable table;
    std::uint32_t modbusBase;

    bool holdsNumber(std::uint32_t number) const {
        return number >= rangeStart && number <= rangeEnd;
    }
    bool holdsModbus(std::uint32_t modbus) const {
        return modbus >= modbusLow && modbus <= modbusHigh;
    }
    // The register or coil offset the panel addresses `number` by.
    std::uint16_t offsetOf(std::uint32_t number) const {
        return static_cast<std::uint16_t>(modbusLow + (number - rangeStart) - modbusBase);
    }
};

inline constexpr std::uint8_t kVTypeCode = 2;

const Mnemonic* findMnemonic(std::string_view upperLetters);
const Mnemonic* mnemonicOfType(std::uint8_t typeCode);
// The first area of that type code holding `number`; table order decides overlaps.
const MemoryArea* findArea(std::uint8_t typeCode, std::uint32_t number);
// The first area of that type code at all.
const MemoryArea* firstAreaOfType(std::uint8_t typeCode);
// The first area of that type code whose Modbus range holds `modbus`.
const MemoryArea* findAreaByModbus(std::uint8_t typeCode, std::uint32_t modbus);
// The Modbus number an encoded table and offset stand for; none for an unknown table.
std::optional<std::uint32_t> modbusNumber(std::uint8_t table, std::uint16_t offset);

}  // namespace kalvo::tavlin
