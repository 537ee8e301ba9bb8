#pragma once

// The six baud-rate texts in BAUD_ENUM order; every baud list works on them.
namespace dexmor {

inline constexpr const char* kBaudTexts[] = {"1200", "2400", "4800", "9600", "19200", "38400"};
inline constexpr int kBaudTextCount = sizeof(kBaudTexts) / sizeof(kBaudTexts[0]);

}  // namespace dexmor
