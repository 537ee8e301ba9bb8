#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "comm/link/command_frame.h"

namespace kalvo {

// Writes L and `payload` into a command's frame buffer.
void putCommandPayload(TVyXCmd::FrameBuffer& frame, std::span<const std::uint8_t> payload);

// The payload of a received frame (offsets 5 .. size - 3); empty for a span
// too short to hold the envelope. The span's size counts, not its L byte.
std::span<const std::uint8_t> framePayload(std::span<const std::uint8_t> frame);

// Most payload bytes a reply can carry (L at most 69).
inline constexpr std::size_t kMaxReplyPayload = frame::kMaxReplyLength - frame::kMinLength;

// A complete reply frame, as a panel sends it. Throws std::length_error for
// a payload the receiver would refuse.
std::vector<std::uint8_t> buildReplyFrame(std::uint8_t code, std::span<const std::uint8_t> payload);

}  // namespace kalvo
