#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "comm/link/trace_mask.h"

namespace kalvo {

class TVyPanel;

// The system attributes of a panel: the Write System Attributes payload,
// which the system-attribute reply carries back unchanged.
namespace sys_attr_layout {
inline constexpr std::size_t kSize = 28;
inline constexpr std::size_t kLocalPassword = 11;
inline constexpr std::size_t kFirstLocalNumber = 26;
}  // namespace sys_attr_layout

// Frame offsets of the local password, which the trace shows as "xx" in both
// directions.
TVyTraceMask localPasswordMask();

std::vector<std::uint8_t> encodeSystemAttributes(const TVyPanel& panel);

// The first local message number the attributes carry (0 when `attributes`
// is shorter than kSize).
std::int32_t firstLocalNumberOf(std::span<const std::uint8_t> attributes);

// Decodes into `panel`: list numbers of its words and registers, LED control,
// beeper, local password, button actions and first local message number.
// False, and the panel untouched, when `attributes` is shorter than kSize.
bool decodeSystemAttributes(std::span<const std::uint8_t> attributes, TVyPanel& panel);

}  // namespace kalvo
