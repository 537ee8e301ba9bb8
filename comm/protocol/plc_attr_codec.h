#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalvo {

struct TVyProjectPlc;

// The PLC attribute block: the attribute file's bytes after its 32-byte
// identity header, starting with its own length (low byte first).

// The Write PLC Attributes payload: the length field plus 2, the block's
// other bytes, and a CRC over both (high byte first). A block too short to
// hold its length field counts as one of length 0. Throws TVyException when
// the block is too long for one frame.
std::vector<std::uint8_t> encodePlcAttributes(const TVyProjectPlc& plc);

// What a Write PLC Attributes payload carries: the block as the project
// holds it, and whether the inner CRC matched. None for a payload too short
// to hold a length field and a CRC.
struct TVyPlcAttrBlock {
    std::vector<std::uint8_t> block;
    bool checksumOk = false;
};
std::optional<TVyPlcAttrBlock> decodePlcAttrCommand(std::span<const std::uint8_t> payload);

// The PLC attribute reply's payload for a stored block (length field plus
// 2, then the block's other bytes).
std::vector<std::uint8_t> encodePlcAttrReply(std::span<const std::uint8_t> block);

// The block a PLC attribute reply carries: its length field, then as many
// bytes as that field names beyond the header. None when the payload holds
// fewer bytes than the field claims, or the field is below 2.
std::optional<std::vector<std::uint8_t>> decodePlcAttrReply(std::span<const std::uint8_t> payload);

}  // namespace kalvo
