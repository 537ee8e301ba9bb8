#pragma once

#include <string>

#include "model/vy_tag.h"

namespace kalvo {

// What a screen or a printout shows for an address: in tag-name mode the tag
// name (the address text is then the map's raw value, "D,5,12,0"), else the
// address.
inline const std::string& shownAddress(const TVyTag& tag, bool tagNameMode) {
    return tagNameMode && !tag.tagName().empty() ? tag.tagName() : tag.address();
}

}  // namespace kalvo
