#pragma once

#include <string>
#include <vector>

namespace kalvo {
class PanelRuntime;
class PlcMemory;
}  // namespace kalvo

namespace kalvo::cli {

// What the panel shows and what the PLC holds, as lines of text (UTF-8): the
// display in a frame, the set-point digits, LEDs, lamps, the beeper, then the
// PLC table. The script's show prints it; the interactive screen draws it.
std::vector<std::string> panelReport(const PanelRuntime& panel, const PlcMemory& memory);

}  // namespace kalvo::cli
