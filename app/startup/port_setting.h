#pragma once

#include <string>

namespace kalvo::app {

// The serial port the panel is on ("Port"). It belongs in the per-machine
// store, but on Linux a normal user cannot write there, so the choice would
// be forgotten: it is read from the per-user store first and the per-machine
// store second, and written to the per-machine store when that takes it
// (dropping any per-user value, which would otherwise hide it), else to the
// per-user store ("Settings"/"Port").
class PortSetting {
  public:
    // Empty when neither store names a port.
    static std::string read();
    // Never reports: a port that cannot be stored leaves the old choice.
    static void write(const std::string& port);
};

}  // namespace kalvo::app
