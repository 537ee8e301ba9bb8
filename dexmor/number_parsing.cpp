// Text to number for the five number formats, 16 and 32 bits wide. Each check
// looks only inside the text's own length, and the output is written only when
// the whole text was accepted.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "dexmor/dexmor.h"
#include "dexmor/dexmor_texts.h"

namespace {

namespace texts = dexmor::texts;

// A parse result: the value on success, the message to show otherwise.
struct Parsed {
    bool ok;
    std::int64_t value;
    const char* message;
};

Parsed accepted(std::int64_t value) {
    return {true, value, nullptr};
}
Parsed rejected(const char* message) {
    return {false, 0, message};
}

// White space as the C locale classifies it, whatever locale the host set.
bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDecimal(char c) {
    return c >= '0' && c <= '9';
}
bool isOctal(char c) {
    return c >= '0' && c <= '7';
}
bool isHex(char c) {
    return isDecimal(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::string_view skipSpace(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    return text;
}

bool allOf(std::string_view text, bool (*digit)(char)) {
    for (char c : text) {
        if (!digit(c)) return false;
    }
    return true;
}

bool isEmptyNumber(std::string_view text) {
    return text.empty() || text == "-";
}

// True when the text has the limit's length and sorts after it, byte by byte.
bool beyondLimit(std::string_view text, std::string_view limit) {
    return text.size() == limit.size() && std::memcmp(text.data(), limit.data(), limit.size()) > 0;
}

// Reads the digits of an already checked text; nothing read is a failure.
// The text ends at a terminator, as strtoull needs.
bool readUnsigned(std::string_view digits, int base, std::uint64_t& value) {
    if (digits.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long read = std::strtoull(digits.data(), &end, base);
    if (end == digits.data()) return false;
    value = errno == ERANGE ? UINT64_MAX : read;
    return true;
}

// Each decimal digit becomes one nibble, first digit most significant. The
// caller has bounded the number of significant digits.
std::uint32_t digitsToNibbles(std::string_view digits) {
    std::uint32_t value = 0;
    for (char c : digits) value = (value << 4) | static_cast<std::uint32_t>(c - '0');
    return value;
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

// The signed forms check only what follows the first "-" when there is one
// (that part gives the sign); the whole text must then read as one number.
struct SignedText {
    bool negative;
    bool digitsOnly;
};

SignedText inspectSigned(std::string_view text) {
    const auto minus = text.find('-');
    if (minus != std::string_view::npos) return {true, allOf(text.substr(minus + 1), isDecimal)};
    return {false, allOf(skipSpace(text), isDecimal)};
}

// Reads "[white space][-]digits" filling the whole text.
bool readSigned(std::string_view text, std::int64_t& value) {
    const std::string_view rest = skipSpace(text);
    if (rest.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long read = std::strtoll(rest.data(), &end, 10);
    if (end == rest.data() || end != rest.data() + rest.size()) return false;
    value = errno == ERANGE ? (read < 0 ? INT64_MIN : INT64_MAX) : read;
    return true;
}

// The unsigned, hexadecimal and octal forms differ only in these.
struct Radix {
    int base;
    bool (*digit)(char);
    const char* wordNotDigits;
    const char* wordNoNumber;
    std::size_t longMaxLength;
    std::string_view longLimit;  // the largest text of that length, if it needs a check
    const char* longNotDigits;
    const char* longNoNumber;
};

const Radix kUnsigned{
    .base = 10,
    .digit = isDecimal,
    .wordNotDigits = texts::kWordNotUnsigned,
    .wordNoNumber = texts::kWordNotUnsigned,
    .longMaxLength = 10,
    .longLimit = "4294967295",
    .longNotDigits = texts::kLongNotUnsigned,
    .longNoNumber = texts::kLongNotUnsigned,
};
const Radix kHex{
    .base = 16,
    .digit = isHex,
    .wordNotDigits = texts::kWordNotHexDigits,
    .wordNoNumber = texts::kWordNoHexNumber,
    .longMaxLength = 8,
    .longLimit = {},  // eight hexadecimal digits always fit
    .longNotDigits = texts::kLongNotHexDigits,
    .longNoNumber = texts::kLongNoHexNumber,
};
const Radix kOctal{
    .base = 8,
    .digit = isOctal,
    .wordNotDigits = texts::kWordNotOctal,
    .wordNoNumber = texts::kWordNotOctal,
    .longMaxLength = 11,
    .longLimit = "37777777777",
    .longNotDigits = texts::kLongNotOctalDigits,
    .longNoNumber = texts::kLongNoOctalNumber,
};

const Radix& radixOf(DATA_TYPE type) {
    if (type == DT_HEX) return kHex;
    if (type == DT_OCTAL) return kOctal;
    return kUnsigned;
}

// ---- 16 bits ----

Parsed parseSignedWord(std::string_view text) {
    const SignedText shape = inspectSigned(text);
    std::int64_t value = 0;
    if (!shape.digitsOnly || !readSigned(text, value)) return rejected(texts::kWordNotSigned);
    const std::int64_t low = shape.negative ? -32768 : 0;
    const std::int64_t high = shape.negative ? 0 : 32767;
    if (value < low || value > high) return rejected(texts::kWordOutOfRangeBlank);
    return accepted(value);
}

Parsed parseBcdWord(std::string_view text) {
    const std::string_view digits = skipSpace(text);
    if (!allOf(digits, isDecimal)) return rejected(texts::kWordNotBcd);
    const std::string_view significant = withoutLeadingZeros(digits);
    if (significant.size() > 4) return rejected(texts::kWordOutOfRangeBlank);
    return accepted(digitsToNibbles(significant));
}

Parsed parseRadixWord(std::string_view text, const Radix& radix) {
    const std::string_view digits = skipSpace(text);
    if (!allOf(digits, radix.digit)) return rejected(radix.wordNotDigits);
    std::uint64_t value = 0;
    if (!readUnsigned(digits, radix.base, value)) return rejected(radix.wordNoNumber);
    if (value > 0xFFFF) return rejected(texts::kWordOutOfRange);
    return accepted(static_cast<std::int64_t>(value));
}

Parsed parseWord(std::string_view text, DATA_TYPE type) {
    if (isEmptyNumber(text)) return rejected(texts::kWordEmpty);
    if (type == DT_SIGNED) return parseSignedWord(text);
    if (type == DT_BCD) return parseBcdWord(text);
    return parseRadixWord(text, radixOf(type));
}

// ---- 32 bits: the length limits count leading blanks too ----

Parsed parseSignedLong(std::string_view text) {
    const SignedText shape = inspectSigned(text);
    if (!shape.digitsOnly) return rejected(texts::kLongNotSigned);
    const std::string_view limit = shape.negative ? "-2147483648" : "2147483647";
    if (text.size() > limit.size() || beyondLimit(text, limit)) {
        return rejected(texts::kLongOutOfRange);
    }
    std::int64_t value = 0;
    if (!readSigned(text, value)) return rejected(texts::kLongNotSigned);
    if (value < INT32_MIN || value > INT32_MAX) return rejected(texts::kLongOutOfRange);
    return accepted(value);
}

Parsed parseBcdLong(std::string_view text) {
    constexpr std::string_view kLimit = "99999999";
    if (text.size() > kLimit.size()) return rejected(texts::kLongOutOfRange);
    const std::string_view digits = skipSpace(text);
    if (!allOf(digits, isDecimal)) return rejected(texts::kLongNotBcd);
    if (beyondLimit(text, kLimit)) return rejected(texts::kLongOutOfRange);
    return accepted(digitsToNibbles(digits));
}

Parsed parseRadixLong(std::string_view text, const Radix& radix) {
    if (text.size() > radix.longMaxLength) return rejected(texts::kLongOutOfRange);
    const std::string_view digits = skipSpace(text);
    if (!allOf(digits, radix.digit)) return rejected(radix.longNotDigits);
    if (beyondLimit(text, radix.longLimit)) return rejected(texts::kLongOutOfRange);
    std::uint64_t value = 0;
    if (!readUnsigned(digits, radix.base, value)) return rejected(radix.longNoNumber);
    if (value > UINT32_MAX) return rejected(texts::kLongOutOfRange);
    return accepted(static_cast<std::int64_t>(value));
}

Parsed parseLong(std::string_view text, DATA_TYPE type) {
    if (isEmptyNumber(text)) return rejected(texts::kLongEmpty);
    if (type == DT_SIGNED) return parseSignedLong(text);
    if (type == DT_BCD) return parseBcdLong(text);
    return parseRadixLong(text, radixOf(type));
}

template <typename T>
void store(void* output, std::int64_t value) {
    if (!output) return;
    const T narrowed = static_cast<T>(value);
    std::memcpy(output, &narrowed, sizeof narrowed);
}

std::string_view viewOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

// Shows the parse's message, or writes the value: signed results are always
// 32 bits wide, unsigned ones as wide as the caller's size.
template <typename Unsigned>
bool parseAndStore(CDexmor& dexmor, const Parsed& parsed, void* output, DATA_TYPE type) {
    if (!parsed.ok) {
        dexmor.VyAfxMessageBox(parsed.message, VY_MB_OK | VY_MB_ICONINFORMATION);
        return false;
    }
    if (type == DT_SIGNED) {
        store<std::int32_t>(output, parsed.value);
    } else {
        store<Unsigned>(output, parsed.value);
    }
    return true;
}

}  // namespace

bool CDexmor::StringtoValue(const char* text, void* output, DATA_TYPE type, const char*) {
    return parseAndStore<std::uint16_t>(*this, parseWord(viewOf(text), type), output, type);
}

bool CDexmor::StringtoLongValue(const char* text, void* output, DATA_TYPE type, const char*) {
    return parseAndStore<std::uint32_t>(*this, parseLong(viewOf(text), type), output, type);
}
