/*
 * Converts raw PLC words to numbers and text, and back. A kind outside the four known ones is
 * replaced through knownKind before it picks a width, mask or limit, so these lookups agree with
 * each other. decode and encode undo one another for numbers the kind can hold; reading and parse
 * put text on top of them.
 */
#include "runtime/plc_value.h"

#include <charconv>
#include <cstdio>

#include "model/vy_tag.h"
#include "runtime/runtime_texts.h"
#include "tagmap/fill_in_order.h"

namespace kalvo::plc_value {
namespace {

// Indexed by the kind's number, so the order has to stay BCD 16, Binary 16, BCD 32, Binary 32.
constexpr std::uint32_t kLargest[] = {9999, 65535, 99999999, 4294967295u};

bool wide(std::int32_t kind) {
    return value_kind::byteWidth(knownKind(kind)) == 4;
}

// A raw word in hex, as many digits as the kind's word has.
std::string hexWord(std::uint32_t raw, std::int32_t kind) {
    char text[16];
    std::snprintf(text, sizeof text, wide(kind) ? "0x%08X" : "0x%04X", raw & rawMask(kind));
    return text;
}

}  // namespace

std::int32_t knownKind(std::int32_t kind) {
    return value_kind::isKnown(kind) ? kind : value_kind::BinaryWord;
}

bool isBcd(std::int32_t kind) {
    kind = knownKind(kind);
    return kind == value_kind::BcdWord || kind == value_kind::BcdDouble;
}

std::uint32_t rawMask(std::int32_t kind) {
    return wide(kind) ? 0xFFFFFFFFu : 0xFFFFu;
}

std::uint32_t largest(std::int32_t kind) {
    return kLargest[knownKind(kind)];
}

std::string_view kindName(std::int32_t kind) {
    return runtime_texts::kValueKinds[knownKind(kind)];
}

std::optional<std::uint32_t> decode(std::uint32_t raw, std::int32_t kind) {
    raw &= rawMask(kind);
    if (!isBcd(kind)) return raw;
    std::uint32_t number = 0;
    // Takes the digits from the top nibble down: 0x1234 gives 1, 12, 123, 1234, while 0x12A4 stops
    // at the A without a number.
    for (int shift = wide(kind) ? 28 : 12; shift >= 0; shift -= 4) {
        const std::uint32_t digit = (raw >> shift) & 0xF;
        if (digit > 9) return std::nullopt;
        number = number * 10 + digit;
    }
    return number;
}

std::uint32_t encode(std::uint32_t number, std::int32_t kind) {
    if (!isBcd(kind)) return number & rawMask(kind);
    std::uint32_t raw = 0;
    // Builds the code from the lowest digit up. The mask then cuts digits beyond the kind's width:
    // 12345 as BCD 16 becomes 0x2345.
    for (int shift = 0; number != 0 && shift < 32; shift += 4) {
        raw |= (number % 10) << shift;
        number /= 10;
    }
    return raw & rawMask(kind);
}

std::string reading(std::uint32_t raw, std::int32_t kind) {
    if (const auto number = decode(raw, kind)) return std::to_string(*number);
    return hexWord(raw, kind);
}

Parsed parse(std::string_view text, std::int32_t kind, std::string_view name) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    std::uint64_t number = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number, hex ? 16 : 10);
    // A number with too many digits still ends where the text ends, so it passes here and is
    // reported as too large below.
    if (digits.empty() || error == std::errc::invalid_argument ||
        end != digits.data() + digits.size()) {
        return {std::nullopt, fillInOrder(runtime_texts::kValueNotANumber, {text})};
    }
    const std::uint64_t limit = hex ? rawMask(kind) : largest(kind);
    // On overflow from_chars leaves number at 0, so the limit alone would not catch it.
    if (error == std::errc::result_out_of_range || number > limit) {
        const std::string limitText = hex ? hexWord(rawMask(kind), kind) : std::to_string(limit);
        return {std::nullopt,
                fillInOrder(hex ? runtime_texts::kRawTooLarge : runtime_texts::kValueTooLarge,
                            {text, name, kindName(kind), limitText})};
    }
    const auto value = static_cast<std::uint32_t>(number);
    return {hex ? value : encode(value, kind), {}};
}

}  // namespace kalvo::plc_value
