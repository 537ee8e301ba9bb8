#pragma once

#include <cstdint>

// The codes Tavlin's attribute files and the host know it by.
namespace kalvo::tavlin {

inline constexpr std::uint8_t kMfgCode = 31;
inline constexpr std::uint8_t kModelCode = 3;

}  // namespace kalvo::tavlin
