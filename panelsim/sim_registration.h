#pragma once

#include <memory>
#include <optional>
#include <string>

#include "comm/link/port_names.h"
#include "sim_panel.h"
#include "sim_port.h"

namespace kalvo {

class TVySimulator;
class TVyProject;

// Port "SIM": a simulated panel anyone can try every panel command on. Each
// link that opens it meets the panel as it was left, its memory kept in a
// file beside the per-user settings.
namespace sim_port {

inline constexpr const char* kPortName = kSimulatedPanelPort;
inline constexpr const char* kMemoryFileName = "panelsim-memory.txt";

// Registers "SIM" with the port registry (again, harmlessly).
void registerSim();
// The file that keeps the memory of "SIM".
std::string memoryPath();

// The model and PLC of the project about to be written (none after the
// transfer): while "SIM" holds no program it answers Status ID as that
// panel, so a first write always meets the right one.
void setProjectHint(const std::optional<TVySimProjectHint>& hint);
// The hint for writing `project`'s current panel: its model and the PLC codes
// at the head of the project's attribute bytes. None without a panel.
std::optional<TVySimProjectHint> hintFor(const TVyProject& project);

// Registers `simulator` under `name`: every link opening that name talks to
// the same panel. For tests and tools that watch the panel.
void registerSimulator(const std::string& name, std::shared_ptr<TVySimulator> simulator,
                       TVySimPort::Pace pace = TVySimPort::Pace::AtOnce);

}  // namespace sim_port
}  // namespace kalvo
