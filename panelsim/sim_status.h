#pragma once

#include <cstdint>

// The status codes the simulated panel answers with; their texts live in the
// PC's error table.
namespace kalvo::sim_status {

inline constexpr std::uint8_t kOk = 0;
// A command the panel does not know, or not in its present mode.
inline constexpr std::uint8_t kUnknownCommand = 3;
// A data block without a start frame before it.
inline constexpr std::uint8_t kLoadNotStarted = 4;
// A read-out block asked for before the read-out was started.
inline constexpr std::uint8_t kDumpNotStarted = 5;
inline constexpr std::uint8_t kNoSpace = 6;
inline constexpr std::uint8_t kBadMessageNumber = 7;
// A payload of the wrong size for its command.
inline constexpr std::uint8_t kBadLength = 8;
// Blocks out of sequence, map data that does not cut into entries.
inline constexpr std::uint8_t kBadLoadFormat = 11;
// A field holding a value the command does not define.
inline constexpr std::uint8_t kBadField = 24;

}  // namespace kalvo::sim_status
