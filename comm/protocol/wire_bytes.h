/*
 * Packs and unpacks 16-bit and 32-bit integers at a byte offset inside a span. The 32-bit pair is
 * built on the 16-bit pair, so both share one byte order.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Multi-byte fields travel high byte first, except the few that say
// otherwise. Callers check the span holds the bytes they name.
namespace kalvo::wire {

// Only the low 16 bits travel: 0x1234 is stored as 0x12, 0x34, and higher bits are dropped.
inline void putU16(std::span<std::uint8_t> out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// Two halves, high one first: 0x12345678 becomes 12 34 56 78.
inline void putU32(std::span<std::uint8_t> out, std::size_t at, std::uint32_t value) {
    putU16(out, at, value >> 16);
    putU16(out, at + 2, value & 0xFFFF);
}

inline void putU16Le(std::span<std::uint8_t> out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

inline std::uint16_t getU16(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::uint16_t>((in[at] << 8) | in[at + 1]);
}

inline std::uint32_t getU32(std::span<const std::uint8_t> in, std::size_t at) {
    // Widened before the shift, because a 16-bit value promotes to signed int and 0x8000 or more
    // would overflow it.
    return (static_cast<std::uint32_t>(getU16(in, at)) << 16) | getU16(in, at + 2);
}

inline std::uint16_t getU16Le(std::span<const std::uint8_t> in, std::size_t at) {
    // The bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

}  // namespace kalvo::wire
