#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kalvo {

// The envelope shared by commands and replies:
//   AA  L  h1 h2 code payload... crc-low crc-high
// L counts every byte after the start byte, so a frame is L + 1 bytes long.
namespace frame {

inline constexpr std::uint8_t kStartByte = 0xAA;
inline constexpr std::uint8_t kCommandHeader1 = 0x10;
inline constexpr std::uint8_t kCommandHeader2 = 0x01;

inline constexpr std::size_t kOffsetStart = 0;
inline constexpr std::size_t kOffsetLength = 1;
inline constexpr std::size_t kOffsetHeader1 = 2;
inline constexpr std::size_t kOffsetHeader2 = 3;
inline constexpr std::size_t kOffsetCode = 4;
inline constexpr std::size_t kOffsetPayload = 5;

// L of a frame without payload.
inline constexpr std::uint8_t kMinLength = 6;
// A reply's length byte above this makes the receiver give up on the frame.
inline constexpr std::uint8_t kMaxReplyLength = 69;
// Start byte plus up to 255 more: every L a length byte can hold fits.
inline constexpr std::size_t kCommandBufferSize = 256;
inline constexpr std::size_t kReceiveBufferSize = 104;

// True when `bytes` is one complete frame (its size agrees with its length
// byte) whose checksum matches; nothing else of the envelope is examined.
bool checksumOk(std::span<const std::uint8_t> bytes);

// Computes the checksum over bytes 1 .. L-2 and stores it at L-1 (low byte)
// and L (high byte). `bytes` must hold at least L + 1 bytes and L >= 6.
void storeChecksum(std::span<std::uint8_t> bytes);

}  // namespace frame

// Why a receive failed. Kept as plain numbers: they share one code space with
// the panel's own status codes, whose texts come from one table.
enum TVyLinkError : std::int32_t {
    kLinkNoError = 0,
    kLinkChecksum = 1,
    kLinkTimeout = 2,
    kLinkBadLength = 25,
};

}  // namespace kalvo
