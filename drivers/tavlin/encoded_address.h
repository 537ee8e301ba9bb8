#pragma once

#include <cstddef>
#include <cstdint>

namespace kalvo::tavlin {

// The six bytes the panel receives for one address.
enum EncodedByte : std::size_t {
    kUnitByte = 0,
    kTableByte = 1,
    kOffsetHighByte = 2,
    kOffsetLowByte = 3,
    kBitByte = 4,
    kTypeByte = 5,
};
inline constexpr std::size_t kEncodedLength = 6;

// Unit 255: the slave number of the attribute file applies.
inline constexpr std::uint8_t kNoUnit = 255;
inline constexpr std::uint8_t kNoBit = 255;
inline constexpr std::uint16_t kLowestUnit = 1;
inline constexpr std::uint16_t kHighestUnit = 247;

}  // namespace kalvo::tavlin
