#pragma once

#include <string>

namespace kalvo {
class PanelRuntime;
class PlcMemory;
}  // namespace kalvo

namespace kalvo::cli {

// kalvoctl simulate on a terminal: draws the panel and the PLC table, takes
// the panel's keys from the keyboard and script commands after ":", until
// "q". Real time passes for flashing LEDs. Returns the exit status.
int runInteractive(PanelRuntime& panel, PlcMemory& memory, const std::string& projectPath,
                   int panelPort);

}  // namespace kalvo::cli
