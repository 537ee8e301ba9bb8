/*
 * Tests and writes a frame's checksum. Both directions use the same helper, so sender and receiver
 * cover the same bytes.
 */
#include "comm/link/frame_format.h"

#include "comm/link/crc16.h"

namespace kalvo::frame {
namespace {

// The checksum covers the length byte through the last payload byte.
std::uint16_t envelopeChecksum(std::span<const std::uint8_t> bytes, std::size_t length) {
    // With L = 6 this sums the four bytes at offsets 1 to 4, leaving the checksum at 5 and 6 out.
    return crc16Xmodem(bytes.subspan(kOffsetLength, length - 2));
}

}  // namespace

bool checksumOk(std::span<const std::uint8_t> bytes) {
    if (bytes.size() <= kOffsetLength) return false;
    const std::size_t length = bytes[kOffsetLength];
    // Must come before the reads below: it keeps length - 2 from wrapping and offset L inside the
    // span.
    if (length < kMinLength || bytes.size() != length + 1) return false;
    const std::uint16_t stored =
        static_cast<std::uint16_t>(bytes[length - 1] | (bytes[length] << 8));
    return envelopeChecksum(bytes, length) == stored;
}

void storeChecksum(std::span<std::uint8_t> bytes) {
    const std::size_t length = bytes[kOffsetLength];
    const std::uint16_t crc = envelopeChecksum(bytes, length);
    bytes[length - 1] = static_cast<std::uint8_t>(crc & 0xFF);
    bytes[length] = static_cast<std::uint8_t>(crc >> 8);
}

}  // namespace kalvo::frame
