#pragma once

#include <optional>
#include <string_view>

#include "encoded_address.h"

class CDexmor;

namespace kalvo::drivers::korvo {

// Checks a Modbus text "station-number" and gives its encoded form, or shows
// the one message of the failed check.
std::optional<EncodedAddress> checkModbusText(CDexmor& dexmor, std::string_view text);

}  // namespace kalvo::drivers::korvo
