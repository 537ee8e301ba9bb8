#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvo::plc_value {

// A value kind outside 0..3 (an address list entry the panel gave back with
// an unknown kind) is read as a plain 16-bit word.
std::int32_t knownKind(std::int32_t kind);
bool isBcd(std::int32_t kind);
// The bits a raw word of the kind has: 0xFFFF or 0xFFFFFFFF.
std::uint32_t rawMask(std::int32_t kind);
// The largest number the kind holds: 9999, 65535, 99999999, 4294967295.
std::uint32_t largest(std::int32_t kind);
// "BCD 16", "Binary 16", "BCD 32", "Binary 32".
std::string_view kindName(std::int32_t kind);

// The number a raw word stands for; nothing for an invalid BCD code.
std::optional<std::uint32_t> decode(std::uint32_t raw, std::int32_t kind);
// The raw word that stands for `number` (BCD kinds: its BCD code).
std::uint32_t encode(std::uint32_t number, std::int32_t kind);
// How a value reads: its decimal number, or an invalid BCD code as the raw
// word in hex ("0x12A4").
std::string reading(std::uint32_t raw, std::int32_t kind);

struct Parsed {
    std::optional<std::uint32_t> raw;
    std::string error;  // set when raw is not
};
// A value as a user gives it: a decimal reading, or "0x" and the raw word in
// hex (which may be an invalid BCD code on purpose). `name` names the point
// in the error.
Parsed parse(std::string_view text, std::int32_t kind, std::string_view name);

}  // namespace kalvo::plc_value
