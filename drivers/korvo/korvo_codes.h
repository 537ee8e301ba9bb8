#pragma once

#include <cstdint>

// The codes Korvo's attribute files and the host know it by.
namespace kalvo::drivers::korvo {

inline constexpr std::uint8_t kMfgCode = 34;
inline constexpr std::uint8_t kModelCode = 1;

}  // namespace kalvo::drivers::korvo
