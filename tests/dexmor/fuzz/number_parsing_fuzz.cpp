// Any text through Dexmor's number parsers, in all five formats and both
// widths (the first byte picks them). A refused text leaves the output
// untouched; an accepted one lies in its range, and printing it and parsing
// the print gives the same value back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dexmor/dexmor.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

constexpr std::uint32_t kUntouched = 0xA5A5A5A5;

struct Result {
    bool ok;
    std::uint32_t raw;  // the output's bytes as written (32 bits read back)
};

Result parse(CDexmor& dexmor, const char* text, DATA_TYPE type, bool wide) {
    std::uint32_t out = kUntouched;
    const bool ok = wide ? dexmor.StringtoLongValue(text, &out, type, "")
                         : dexmor.StringtoValue(text, &out, type, "");
    return {ok, out};
}

bool isBcd(std::uint32_t value) {
    for (; value != 0; value >>= 4) {
        if ((value & 0xF) > 9) return false;
    }
    return true;
}

// The value an accepted parse stored: signed results are 32 bits wide,
// unsigned 16-bit ones fill only the low half.
std::int64_t valueOf(const Result& r, DATA_TYPE type, bool wide) {
    if (type == DT_SIGNED) return static_cast<std::int32_t>(r.raw);
    if (wide) return r.raw;
    std::uint16_t low;
    std::memcpy(&low, &r.raw, sizeof low);
    // The bytes past the 16-bit value must still hold the pattern.
    require(std::memcmp(reinterpret_cast<const char*>(&r.raw) + sizeof low,
                        reinterpret_cast<const char*>(&kUntouched) + sizeof low,
                        sizeof r.raw - sizeof low) == 0);
    return low;
}

void checkRange(std::int64_t value, DATA_TYPE type, bool wide) {
    if (type == DT_SIGNED) {
        require(wide ? (value >= INT32_MIN && value <= INT32_MAX)
                     : (value >= -32768 && value <= 32767));
    } else if (type == DT_BCD) {
        require(isBcd(static_cast<std::uint32_t>(value)));
        require(value <= (wide ? 0x99999999 : 0x9999));
    }
}

std::string print(const CDexmor& dexmor, std::int64_t value, DATA_TYPE type, bool wide) {
    std::vector<char> buffer(
        static_cast<std::size_t>(dexmor.MaxNumberDigits(type, wide ? DS_DOUBLE_WORD : DS_WORD)) +
        2);
    if (wide) {
        dexmor.LongValuetoString(buffer.data(), static_cast<std::uint32_t>(value), type);
    } else {
        dexmor.ValuetoString(buffer.data(), static_cast<std::uint16_t>(value), type);
    }
    require(std::memchr(buffer.data(), '\0', buffer.size()) != nullptr);
    return buffer.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto type = static_cast<DATA_TYPE>(data[0] % 5);
    const bool wide = (data[0] / 5) % 2 == 1;
    // Exactly as long as the text, so a sanitizer sees any read past it.
    std::vector<char> text(data + 1, data + size);
    text.push_back('\0');

    CDexmor dexmor;
    dexmor.m_bShowMessages = false;
    const Result first = parse(dexmor, text.data(), type, wide);
    if (!first.ok) {
        require(first.raw == kUntouched);
        return 0;
    }
    const std::int64_t value = valueOf(first, type, wide);
    checkRange(value, type, wide);

    const std::string printed = print(dexmor, value, type, wide);
    const Result again = parse(dexmor, printed.c_str(), type, wide);
    require(again.ok);
    require(valueOf(again, type, wide) == value);
    return 0;
}
