/*
 * Formats a data item's value as the characters a panel field shows. Both formatters answer blank
 * and invalid BCD values with a full field of one character, and pass numbers through numberText
 * before checking that they fit. They differ in the decimal point: it takes up a place in a
 * text-panel field but none on the set-point display.
 */
#include "runtime/field_text.h"

#include <algorithm>

#include "runtime/runtime_texts.h"

namespace kalvo {
namespace {

constexpr int kSetPointDigits = 8;

// The number with its decimal point: at least decimals + 1 digits, so
// 5 with two decimals reads "0.05".
std::string numberText(std::uint32_t number, int decimals) {
    std::string text = std::to_string(number);
    if (decimals <= 0) return text;
    const auto least = static_cast<std::size_t>(decimals) + 1;
    // Zeros added here count as digits in the callers' overflow checks: 5 with two decimals needs
    // three digit positions.
    if (text.size() < least) text.insert(0, least - text.size(), '0');
    text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
    return text;
}

int digitCount(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char c) { return c >= '0' && c <= '9'; }));
}

}  // namespace

int usableDecimals(std::int64_t decimals, int digits) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. Five
    // digits limit 9 decimals to 4; zero digits give 0.
    return static_cast<int>(std::clamp<std::int64_t>(decimals, 0, std::max(0, digits - 1)));
}

std::string fieldText(const FieldValue& value, std::size_t width, int digits, int decimals) {
    switch (value.state) {
    case FieldValue::State::Blank:
        return std::string(width, ' ');
    case FieldValue::State::InvalidBcd:
        return std::string(width, runtime_texts::kInvalidBcdMark);
    case FieldValue::State::Number:
        break;
    }
    const std::string text = numberText(value.number, decimals);
    // Digits and characters are checked separately: 12345 with two decimals is "123.45", five
    // digits but six characters, so it needs a width of 6.
    if (digitCount(text) > digits || text.size() > width) {
        return std::string(width, runtime_texts::kOverflowMark);
    }
    return std::string(width - text.size(), ' ') + text;
}

std::string setPointDigitsText(const FieldValue& value, int decimals) {
    switch (value.state) {
    case FieldValue::State::Blank:
        return std::string(kSetPointDigits, ' ');
    case FieldValue::State::InvalidBcd:
        return std::string(kSetPointDigits, runtime_texts::kInvalidBcdMark);
    case FieldValue::State::Number:
        break;
    }
    const std::string text = numberText(value.number, decimals);
    const int digits = digitCount(text);
    if (digits > kSetPointDigits) return std::string(kSetPointDigits, runtime_texts::kOverflowMark);
    // Padding counts digits only, so a text with a point is nine characters long: "1234.5" has
    // five digits and gets three blanks.
    return std::string(static_cast<std::size_t>(kSetPointDigits - digits), ' ') + text;
}

}  // namespace kalvo
