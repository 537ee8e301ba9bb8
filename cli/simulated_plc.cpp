#include "simulated_plc.h"

#include "runtime/run_program.h"
#include "runtime/virtual_plc.h"

namespace kalvo::cli {

std::unique_ptr<PlcMemory> makePlcMemory(const RunProgram& program) {
    return std::make_unique<VirtualPlc>(program.points());
}

}  // namespace kalvo::cli
