#pragma once

#include <string>
#include <vector>

namespace kalvo {
class PanelRuntime;
class PlcMemory;
}  // namespace kalvo

namespace kalvo::cli {

// What the panel shows, as lines of text (UTF-8): the display in a frame, the
// set-point digits, LEDs, lamps and the beeper.
std::vector<std::string> panelLines(const PanelRuntime& panel);
// What the PLC holds: a heading line, then the table, its column headings in
// the first row.
std::vector<std::string> plcLines(const PanelRuntime& panel, const PlcMemory& memory);
// Both, one after the other: what the script's show prints.
std::vector<std::string> panelReport(const PanelRuntime& panel, const PlcMemory& memory);

}  // namespace kalvo::cli
