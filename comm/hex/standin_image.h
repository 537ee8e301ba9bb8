#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kalvo {

// Stand-in panel-side driver images. The real images are panel firmware
// made by the panel's maker; these only let a write run out of the box
// against the simulated panel. Their bytes are made up but always the same
// for a name, so a transfer can be checked byte for byte.

// The image bytes for `name`, `size` bytes long.
std::vector<std::uint8_t> standInImageBytes(const std::string& name, std::size_t size);

// The Intel HEX text of `bytes` laid out from `startAddress`: data records
// of 16 bytes, one hole of `gap` bytes after the first half (a reader fills
// it with 0xFF), then the end record. Lines end with CR LF.
std::string intelHexText(const std::vector<std::uint8_t>& bytes, std::uint32_t startAddress,
                         std::size_t gap);

}  // namespace kalvo
