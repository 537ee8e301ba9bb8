#pragma once

#include <cstdint>
#include <string>

namespace kalvo {

class UserInteraction;

// Dexmor's rule whether the addresses of PLC A convert to PLC B. Loads the
// library from the install folder for the one question; when it cannot be
// loaded the user is told (P002) and the answer is no.
bool isConvertibleThroughDexmor(UserInteraction& ui, std::uint8_t mfgA, std::uint8_t modelA,
                                std::uint8_t mfgB, std::uint8_t modelB);

}  // namespace kalvo
