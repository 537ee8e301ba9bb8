/*
 * Puts payloads into frames and takes them out again. A command frame gets its length byte and
 * payload here but no checksum; a reply frame is built whole, checksum included. Oversized
 * payloads throw std::length_error before anything is written.
 */
#include "payload_frames.h"

#include <algorithm>
#include <stdexcept>

namespace kalvo {
namespace {

constexpr std::size_t kChecksumSize = 2;

}  // namespace

void putCommandPayload(TVyXCmd::FrameBuffer& frame, std::span<const std::uint8_t> payload) {
    if (payload.size() + frame::kMinLength >= frame.size()) {
        throw std::length_error("command payload beyond its frame");
    }
    frame[frame::kOffsetLength] = static_cast<std::uint8_t>(frame::kMinLength + payload.size());
    std::copy(payload.begin(), payload.end(), frame.begin() + frame::kOffsetPayload);
}

std::span<const std::uint8_t> framePayload(std::span<const std::uint8_t> frame) {
    // Guards the unsigned subtraction below, which would wrap on a short frame. A frame with no
    // payload bytes gives an empty span too.
    if (frame.size() < frame::kOffsetPayload + kChecksumSize) return {};
    return frame.subspan(frame::kOffsetPayload,
                         frame.size() - frame::kOffsetPayload - kChecksumSize);
}

std::vector<std::uint8_t> buildReplyFrame(std::uint8_t code,
                                          std::span<const std::uint8_t> payload) {
    if (payload.size() > kMaxReplyPayload) throw std::length_error("reply payload too long");
    std::vector<std::uint8_t> bytes{frame::kStartByte,
                                    static_cast<std::uint8_t>(frame::kMinLength + payload.size()),
                                    frame::kCommandHeader1, frame::kCommandHeader2, code};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    // The two checksum bytes must exist before storeChecksum runs on the frame.
    bytes.resize(bytes.size() + kChecksumSize);
    frame::storeChecksum(bytes);
    return bytes;
}

}  // namespace kalvo
