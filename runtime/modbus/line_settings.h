#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace kalvo {

// How the PC talks to the PLC, as the panel would: from the project's PLC
// attribute bytes (the Modbus plug-ins' shared layout). RS 485 selection,
// RTS control and CTS requirement are the panel's wiring and are not applied
// to the PC's port.
struct ModbusLineSettings {
    // The slave an address without its own unit or station number goes to.
    int slave = 1;
    int baud = 9600;
    char parity = 'E';  // 'N', 'O' or 'E', as libmodbus names them
    int stopBits = 1;
    std::chrono::milliseconds timeout{3000};
    // The least time from the start of one poll to the start of the next.
    std::chrono::milliseconds pollTime{0};
    // The most registers, and coils or inputs, one request reads.
    int registersPerRequest = 64;
    int bitsPerRequest = 64;
};

// A byte outside its enumeration reads as Dexmor reads it (9600 baud, the
// first value of the others); a missing byte as the plug-ins' default.
ModbusLineSettings lineSettingsFrom(const std::vector<std::uint8_t>& attributes);

}  // namespace kalvo
