#pragma once

#include <cstdint>

namespace kalvo::bench {

// The most memory this process has held so far, in bytes (0 where unknown).
std::uint64_t peakResidentBytes();

// The bytes the C heap holds allocated right now (0 where unknown): what a
// data structure costs, measured as the difference around making it.
std::uint64_t heapBytesInUse();

}  // namespace kalvo::bench
