#pragma once

#include "dexmor/dexmor.h"

// Texts the kit itself shows; a plug-in's own texts live in its own table.
namespace kalvo::drivers::kit_texts {

inline constexpr const char* kAtrOpenFailed =
    "Error M02_5:  Unable to open PLC attributes file (*.atr).";
inline constexpr const char* kAtrSaveFailed =
    "Error M03_7:  Unable to save PLC attributes file (*.atr).";
inline constexpr unsigned kAtrFileErrorStyle = VY_MB_ICONSTOP;

// Stand-ins for the platform's standard number-field messages.
inline constexpr const char* kEnterInteger = "Please enter an integer.";
inline constexpr const char* kEnterIntegerBetween = "Please enter an integer between %d and %d.";
inline constexpr unsigned kNumberFieldStyle = VY_MB_ICONEXCLAMATION;

}  // namespace kalvo::drivers::kit_texts
