#pragma once

#include <cstdint>
#include <optional>

#include "runtime/modbus/modbus_dialect.h"
#include "runtime/plc_memory.h"

namespace kalvo {

// The four Modbus tables, numbered as both plug-ins encode them.
enum class ModbusTable : std::uint8_t { Coils, DiscreteInputs, InputRegisters, HoldingRegisters };

// Where on the wire a value lies: registers or bits of one table of one slave.
struct ModbusSpan {
    int slave = 1;
    ModbusTable table = ModbusTable::HoldingRegisters;
    std::uint16_t start = 0;  // counted from 0, as the request carries it
    std::uint16_t count = 1;  // registers, or bits in a bit table

    bool inBitTable() const {
        return table == ModbusTable::Coils || table == ModbusTable::DiscreteInputs;
    }
    bool writable() const {
        return table == ModbusTable::Coils || table == ModbusTable::HoldingRegisters;
    }
    std::uint32_t end() const { return std::uint32_t{start} + count; }
    bool operator==(const ModbusSpan&) const = default;
};

// What a point's encoded address asks the PLC for. A 32-bit value (kinds 2
// and 3) spans two registers, the low word first. A Tavlin word in a bit
// table (V40000 ...) is 16 bits in a row, bit 0 first; a Korvo coil or input
// is one bit. Unit 255 (Tavlin) and station 0 (Korvo) go to the default
// slave. Nothing for a block the plug-in would not have made.
std::optional<ModbusSpan> modbusSpanOf(ModbusDialect dialect, const PlcPoint& point,
                                       int defaultSlave);

// The point's raw word from what a read gave for its span (registers, or one
// entry of 0 or 1 per bit), and the other way for a write.
std::uint32_t wordFromWire(const ModbusSpan& span, const std::uint16_t* wire);
void wordToWire(const ModbusSpan& span, std::uint32_t word, std::uint16_t* wire);
// The bits of a raw word the span holds (16, 32 or 1 of them).
std::uint32_t spanMask(const ModbusSpan& span);

}  // namespace kalvo
