/*
 * Places payloads into command and reply frames and cuts them out of received ones, with the
 * payload at offset 5 and two checksum bytes at the end.
 */
#include "comm/protocol/payload_frames.h"

#include <algorithm>
#include <stdexcept>

namespace kalvo {
namespace {

constexpr std::size_t kChecksumSize = 2;

}  // namespace

void putCommandPayload(TVyXCmd::FrameBuffer& frame, std::span<const std::uint8_t> payload) {
    // A frame with n payload bytes takes n + 7 bytes while L is n + 6, so L must stay below the
    // buffer size.
    if (payload.size() + frame::kMinLength >= frame.size()) {
        throw std::length_error("command payload beyond its frame");
    }
    frame[frame::kOffsetLength] = static_cast<std::uint8_t>(frame::kMinLength + payload.size());
    std::copy(payload.begin(), payload.end(), frame.begin() + frame::kOffsetPayload);
}

std::span<const std::uint8_t> framePayload(std::span<const std::uint8_t> frame) {
    if (frame.size() < frame::kOffsetPayload + kChecksumSize) return {};
    // A 9-byte frame gives the 2 bytes at offsets 5 and 6. The result is a view, valid only as
    // long as the frame's bytes.
    return frame.subspan(frame::kOffsetPayload,
                         frame.size() - frame::kOffsetPayload - kChecksumSize);
}

std::vector<std::uint8_t> buildReplyFrame(std::uint8_t code,
                                          std::span<const std::uint8_t> payload) {
    if (payload.size() > kMaxReplyPayload) throw std::length_error("reply payload too long");
    std::vector<std::uint8_t> bytes(frame::kOffsetPayload + payload.size() + kChecksumSize);
    bytes[0] = frame::kStartByte;
    bytes[1] = static_cast<std::uint8_t>(frame::kMinLength + payload.size());
    bytes[2] = frame::kCommandHeader1;
    bytes[3] = frame::kCommandHeader2;
    bytes[4] = code;
    std::copy(payload.begin(), payload.end(), bytes.begin() + frame::kOffsetPayload);
    // Stored last, once L, code and payload are in place.
    frame::storeChecksum(bytes);
    return bytes;
}

}  // namespace kalvo
