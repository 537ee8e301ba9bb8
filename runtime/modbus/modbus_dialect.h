#pragma once

#include <optional>
#include <string>

namespace kalvo {

struct TVyProjectPlc;

// Whose encoded addresses a project holds, among the plug-ins whose PLCs
// speak Modbus RTU. Each packs slave, table and register its own way.
enum class ModbusDialect { Tavlin, Korvo };

// Known from the plug-in codes at the head of the project's attribute bytes;
// nothing for any other PLC.
std::optional<ModbusDialect> modbusDialectOf(const TVyProjectPlc& plc);

// Whether a test run can reach the project's PLC over Modbus RTU, and what
// to tell the user when it cannot (the run then takes the virtual PLC).
bool reachableOverModbus(const TVyProjectPlc& plc);
std::string notModbusText(const TVyProjectPlc& plc);

}  // namespace kalvo
