#pragma once

// Unsigned decimal conversions through Dexmor, which shows its own message on failure.

#include <cstdint>
#include <optional>

#include "dexmor/dexmor.h"
#include "korvo_texts.h"

namespace kalvo::drivers::korvo {

inline std::optional<std::uint16_t> toWord(CDexmor& dexmor, const char* text) {
    std::uint16_t value = 0;
    if (!dexmor.StringtoValue(text, &value, DT_UNSIGNED, texts::kNumberContext)) return {};
    return value;
}

inline std::optional<std::uint32_t> toLong(CDexmor& dexmor, const char* text) {
    std::uint32_t value = 0;
    if (!dexmor.StringtoLongValue(text, &value, DT_UNSIGNED, texts::kNumberContext)) return {};
    return value;
}

// Shows `message` and gives the empty result of whatever the caller returns.
inline std::nullopt_t fail(CDexmor& dexmor, const texts::Message& message) {
    dexmor.VyAfxMessageBox(message.text, message.style);
    return std::nullopt;
}

}  // namespace kalvo::drivers::korvo
