#pragma once

#include <optional>
#include <string>

class CDexmor;

namespace kalvo::drivers::korvo {

// Converts a Korvo address text, either a map value ("x,type,index,...") or a normal
// form ("station-NAMEindex"), to the Modbus text "station-number". May write terminators
// into `text`. On failure shows the specific message, then the general conversion one.
std::optional<std::string> toModbusText(CDexmor& dexmor, char* text);

}  // namespace kalvo::drivers::korvo
