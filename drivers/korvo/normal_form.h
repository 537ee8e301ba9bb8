#pragma once

#include <optional>
#include <string>

#include "encoded_address.h"

class CDexmor;

namespace kalvo::drivers::korvo {

// The normal form "station-NAMEindex" of an encoded address, e.g. 0-C12. A station
// above 247 fails silently; a bad table or register shows its message.
std::optional<std::string> normalForm(CDexmor& dexmor, const EncodedAddress& address);

}  // namespace kalvo::drivers::korvo
