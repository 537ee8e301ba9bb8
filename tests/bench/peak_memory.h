#pragma once

#include <cstdint>

namespace kalvo::bench {

// The most memory this process has held so far, in bytes (0 where unknown).
std::uint64_t peakResidentBytes();

}  // namespace kalvo::bench
