#pragma once

#include <cstdint>

#include "model/vy_tag.h"

namespace kalvo {

// On the wire an address is its number in the panel's address list; an
// address that is not in use refers to nothing.
inline constexpr std::uint16_t kNoListNumber = 0xFFFF;

// `tag`'s list number when the panel uses it, else nothing: a number an
// earlier edit or transfer left behind must not reach the panel.
inline std::uint16_t listNumberIf(bool used, const TVyTag& tag) {
    return used ? static_cast<std::uint16_t>(tag.listNumber()) : kNoListNumber;
}

}  // namespace kalvo
