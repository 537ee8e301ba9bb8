#pragma once

#include <optional>
#include <string>

#include "sim_faults.h"

namespace kalvo {

// A fault as the simulator tool takes it on its command line:
//   KIND[,command=CODE][,after=N][,times=N][,status=S]
// KIND is silence, noise, checksum, length, error or disconnect; numbers are
// decimal or 0x-hexadecimal; error needs a status. None (and `error` says
// why) for anything else.
std::optional<TVySimFault> parseFaultSpec(const std::string& text, std::string* error = nullptr);

// Decimal or 0x-hexadecimal, within [low, high]; none otherwise.
std::optional<long> parseSimNumber(const std::string& text, long low, long high);

}  // namespace kalvo
