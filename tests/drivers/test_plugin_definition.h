#pragma once

#include "drivers/kit/plugin_definition.h"

namespace kalvo::test {

// A made-up plug-in that uses every kind of attribute and control the kit offers.
const drivers::PluginDefinition& testPlugin();

// Its attribute offsets.
inline constexpr std::uint16_t kBaudAt = 34, kRegistersAt = 35, kSlaveAt = 36, kKeptAt = 37,
                               kParityAt = 38, kTimeoutAt = 39, kInterfaceAt = 40, kRtsAt = 41;
inline constexpr std::size_t kTestFileLength = 42;

}  // namespace kalvo::test
