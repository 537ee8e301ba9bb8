#pragma once

#include <cstdint>
#include <span>

namespace kalvo {

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, nothing reflected, no
// final XOR. Both the frame checksum and the PLC attribute block's inner
// checksum use it. Pass a previous result as `crc` to continue a sum.
std::uint16_t crc16Xmodem(std::span<const std::uint8_t> bytes, std::uint16_t crc = 0);

}  // namespace kalvo
