#pragma once

#include "drivers/abdf1/abdf1_texts.h"

namespace kalvo::drivers::abdf1 {

// What sets the three DF1 plug-ins' address syntax apart.
struct Abdf1Variant {
    bool stationPrefix;            // "5-N7:0": station number before the first "-"
    bool outputsAndInputs;         // O and I accepted, numbers in decimal
    Message outputsInputsRefused;  // when they are not
};

inline constexpr Abdf1Variant kOrvaneVariant{false, false, texts::kFullDuplexNoIo};
inline constexpr Abdf1Variant kPellixVariant{true, false, texts::kHalfDuplexNoIo};
inline constexpr Abdf1Variant kSurratVariant{false, true, texts::kFullDuplexNoIo};

}  // namespace kalvo::drivers::abdf1
