#pragma once

#include <cstddef>
#include <string_view>

namespace kalvo {

// Bytes of a message text that mark positions instead of standing for
// characters: one digit of data item 1, 2 or 3, and data item 1's decimal
// point while the PLC controls it.
namespace marker {
inline constexpr char DataItem1 = '\xFF';
inline constexpr char DataItem2 = '\xFE';
inline constexpr char DataItem3 = '\xFD';
inline constexpr char DecimalPoint = '\xFC';

inline bool holds(std::string_view text, char marker) {
    return text.find(marker) != std::string_view::npos;
}
inline std::size_t count(std::string_view text, char marker) {
    std::size_t n = 0;
    for (char c : text) n += c == marker ? 1 : 0;
    return n;
}
// What stands for a byte where a text is shown: a data item's digit, "."
// for the decimal point, any other byte itself.
inline char shownAs(char byte) {
    switch (byte) {
        case DataItem1:
            return '1';
        case DataItem2:
            return '2';
        case DataItem3:
            return '3';
        case DecimalPoint:
            return '.';
        default:
            return byte;
    }
}
}  // namespace marker

// Most digit positions one data item may have.
inline constexpr std::size_t kMaxDataItemDigits = 5;

}  // namespace kalvo
