#pragma once

#include <string>

namespace kalvo {
class PanelRuntime;
}  // namespace kalvo

namespace kalvo::cli {

class SimulatedPlc;

// kalvoctl simulate on a terminal: draws the panel and the PLC table, takes
// the panel's keys from the keyboard and script commands after ":", until
// "q". Real time passes for flashing LEDs; what a real PLC changes shows as
// its memory polls. Returns the exit status.
int runInteractive(PanelRuntime& panel, SimulatedPlc& plc, const std::string& projectPath,
                   int panelPort);

}  // namespace kalvo::cli
