#pragma once

#include <string>
#include <vector>

namespace kalvo {

// The port name of the simulated panel (registered by panelsim/).
inline constexpr const char* kSimulatedPanelPort = "SIM";

// The device a port name stands for: "COM1".."COM4" are the platform's first
// four serial ports (/dev/ttyS0..3 on Linux); any other name is used as given.
std::string systemPortName(const std::string& name);

// The names a port list offers: COM1..COM4 first, then the ports the system
// reports (those not already among the first four), then the in-process
// peers registered by name (such as "SIM").
std::vector<std::string> portChoices();

}  // namespace kalvo
