#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim_config.h"
#include "sim_faults.h"

namespace kalvo {

// What kalvo-panelsim was asked for on its command line.
struct TVySimToolOptions {
    TVySimConfig config;
    std::int32_t baud = 0;
    std::vector<TVySimFault> faults;
    std::string memoryFile;
    bool help = false;
};

// `args` without the program name. None, with `error` saying why, for a
// command line the tool does not take.
std::optional<TVySimToolOptions> parseToolOptions(const std::vector<std::string>& args,
                                                  std::string& error);

}  // namespace kalvo
