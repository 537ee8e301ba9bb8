/*
 * Builds the two-byte read requests and takes their payload apart again for the answering side.
 */
#include "comm/protocol/read_commands.h"

#include "comm/protocol/panel_codes.h"

namespace kalvo {
namespace {

constexpr std::size_t kRequestSize = 2;

// Keeps the low 8 bits, so index 300 travels as 44 and 256 as 0.
std::uint8_t lowByte(std::int32_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

TVyReadRequestCmd::TVyReadRequestCmd(std::uint8_t code, std::uint8_t first, std::uint8_t second)
    : TVyXCmd(code), first_(first), second_(second) {}

void TVyReadRequestCmd::fillPayload(FrameBuffer& frame) const {
    // L is 6 + 2 = 8.
    frame[frame::kOffsetLength] = frame::kMinLength + kRequestSize;
    frame[frame::kOffsetPayload] = first_;
    frame[frame::kOffsetPayload + 1] = second_;
}

// The arguments swap places here: the index goes first on the wire, the kind second.
TVyReadMsgCmd::TVyReadMsgCmd(std::uint8_t kind, std::int32_t index)
    : TVyReadRequestCmd(command_code::ReadMessage, lowByte(index), kind) {}

TVyReadTagCmd::TVyReadTagCmd(std::uint8_t phase, std::int32_t sequence)
    : TVyReadRequestCmd(command_code::ReadTags, lowByte(sequence), phase) {}

std::optional<TVyReadRequest> decodeReadRequest(std::span<const std::uint8_t> payload) {
    if (payload.size() != kRequestSize) return std::nullopt;
    return TVyReadRequest{payload[0], payload[1]};
}

}  // namespace kalvo
