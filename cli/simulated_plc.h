#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/plc_memory.h"

namespace kalvo {
class PanelRuntime;
class RunProgram;
struct TVyProjectPlc;
}  // namespace kalvo

namespace kalvo::cli {

// What the PLC holds at a point, or the fault that kept the word from the
// script (a real PLC that does not answer).
struct HeldValue {
    std::optional<std::uint32_t> raw;
    std::string fault;
};

// The PLC a kalvoctl simulate run runs beside, as its script and screen use
// it: the virtual table, or a real PLC on a serial port. The script's
// commands that touch the PLC or let time pass go through here, since a
// real PLC answers in its own time.
class SimulatedPlc {
  public:
    virtual ~SimulatedPlc() = default;

    // The memory the panel runs beside.
    virtual PlcMemory& memory() = 0;
    // The label the interactive screen gives it.
    virtual std::string label() const = 0;
    // `set`: the PLC's side changes a value; the reason when it cannot.
    virtual std::optional<std::string> set(PointId point, std::uint32_t raw) = 0;
    // `expect value`: what the PLC holds now.
    virtual HeldValue held(PointId point) = 0;
    // `wait`: time passes for the panel (and for a real PLC, on the clock).
    virtual void wait(PanelRuntime& panel, std::chrono::milliseconds time) = 0;
    // Before the panel is looked at: what the script did has reached the PLC
    // and the panel shows what the PLC answered since.
    virtual void settle(PanelRuntime& panel) = 0;
};

// The one place where kalvoctl simulate makes its PLC: without a port the
// virtual table, all values 0; with one, the project's PLC over Modbus RTU
// on that port, with the project's settings. No PLC and the message to show
// when the project's PLC speaks no Modbus or the port does not open.
struct PlcOpening {
    std::unique_ptr<SimulatedPlc> plc;
    std::string error;
};
PlcOpening openSimulatedPlc(const RunProgram& program, const TVyProjectPlc& projectPlc,
                            const std::optional<std::string>& port);

}  // namespace kalvo::cli
