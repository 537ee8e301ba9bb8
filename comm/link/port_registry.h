#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comm/link/byte_port.h"

namespace kalvo {

// In-process peers that answer under a port name, such as the simulated panel
// ("SIM"). A name nobody registered is a serial device.
class TVyPortRegistry {
  public:
    using Maker = std::function<std::unique_ptr<TVyBytePort>()>;

    // Registers or replaces the peer behind `name`.
    static void add(const std::string& name, Maker maker);
    static void remove(const std::string& name);
    static std::vector<std::string> names();

    // A fresh, not yet opened port for `name`: the registered peer's, or a
    // serial port. Never null.
    static std::unique_ptr<TVyBytePort> make(const std::string& name);
};

}  // namespace kalvo
