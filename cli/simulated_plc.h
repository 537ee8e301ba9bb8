#pragma once

#include <memory>

namespace kalvo {
class PlcMemory;
class RunProgram;
}  // namespace kalvo

namespace kalvo::cli {

// The one place where kalvoctl simulate makes the PLC memory its panel runs
// beside: the virtual table, all values 0. A real PLC on a serial port comes
// in here too.
std::unique_ptr<PlcMemory> makePlcMemory(const RunProgram& program);

}  // namespace kalvo::cli
