// Number to text, and how many characters a number of each format can need.
#include <cinttypes>
#include <cstdio>

#include "dexmor/dexmor.h"

namespace {

struct Digits {
    std::int32_t word;
    std::int32_t doubleWord;
};

// In DATA_TYPE order; anything else prints as unsigned decimal.
constexpr Digits kMaxDigits[] = {{5, 10}, {5, 10}, {4, 8}, {4, 8}, {6, 11}};
constexpr Digits kOtherTypeDigits = kMaxDigits[DT_UNSIGNED];

const Digits& digitsOf(DATA_TYPE type) {
    const auto index = static_cast<unsigned>(type);
    return index < sizeof kMaxDigits / sizeof kMaxDigits[0] ? kMaxDigits[index] : kOtherTypeDigits;
}

// A BCD value prints as its hexadecimal digits, which are its decimal ones.
void format(char* buffer, std::size_t size, std::uint32_t value, std::int32_t asSigned,
            DATA_TYPE type) {
    if (!buffer) return;
    if (type == DT_SIGNED) {
        std::snprintf(buffer, size, "%" PRId32, asSigned);
    } else if (type == DT_BCD || type == DT_HEX) {
        std::snprintf(buffer, size, "%" PRIX32, value);
    } else if (type == DT_OCTAL) {
        std::snprintf(buffer, size, "%" PRIo32, value);
    } else {
        std::snprintf(buffer, size, "%" PRIu32, value);
    }
}

// Room for the digits, a sign and the terminator, as the header promises.
std::size_t bufferSize(std::int32_t digits) {
    return static_cast<std::size_t>(digits) + 2;
}

}  // namespace

void CDexmor::ValuetoString(char* buffer, uint16_t value, DATA_TYPE type) const {
    format(buffer, bufferSize(MaxNumberDigits(type, DS_WORD)), value, static_cast<int16_t>(value),
           type);
}

void CDexmor::LongValuetoString(char* buffer, uint32_t value, DATA_TYPE type) const {
    format(buffer, bufferSize(MaxNumberDigits(type, DS_DOUBLE_WORD)), value,
           static_cast<int32_t>(value), type);
}

int32_t CDexmor::MaxNumberDigits(DATA_TYPE type, DATA_SIZE size) const {
    const Digits& digits = digitsOf(type);
    return size == DS_WORD ? digits.word : digits.doubleWord;
}
