#pragma once

#include <cstdint>

namespace kalvo {

// The text of a panel status or link error code; "Unknown Error" for a code
// the table does not hold.
const char* panelErrorText(std::int32_t code);

}  // namespace kalvo
