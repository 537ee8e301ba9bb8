/*
 * Turns what a link receives into simple reply objects that tests can inspect, and builds the
 * frames that scripts send back. One reserved code yields no reply at all, and another gets a
 * trace mask.
 */
#include "test_replies.h"

#include <algorithm>

#include "comm/link/frame_format.h"

namespace kalvo::test {

std::unique_ptr<TVyXResp> TestReplies::replyFor(std::span<const std::uint8_t> frame,
                                                TVyXComm&) const {
    // Null stands for a code nobody recognises; the retry tests rely on it.
    if (frame[frame::kOffsetCode] == kUnknownReplyCode) return nullptr;
    return std::make_unique<FrameReply>(frame);
}

std::unique_ptr<TVyXResp> TestReplies::replyForLinkError(std::int32_t linkError, TVyXComm&) const {
    return std::make_unique<LinkErrorReply>(linkError);
}

TVyTraceMask TestReplies::traceMask(std::uint8_t code) const {
    TVyTraceMask mask;
    if (code == kMaskedReplyCode) {
        for (std::size_t offset : kMaskedOffsets) mask.hide(offset);
    }
    return mask;
}

std::vector<std::uint8_t> makeFrame(std::uint8_t code, std::vector<std::uint8_t> payload,
                                    std::uint8_t header1, std::uint8_t header2) {
    std::vector<std::uint8_t> bytes(frame::kOffsetPayload + payload.size() + 2);
    bytes[0] = frame::kStartByte;
    // Counts every byte but the start byte: two payload bytes give length 8 in a frame of 9. The
    // payload may have at most 249 bytes, or the value no longer fits.
    bytes[1] = static_cast<std::uint8_t>(payload.size() + 6);
    bytes[2] = header1;
    bytes[3] = header2;
    bytes[4] = code;
    std::copy(payload.begin(), payload.end(), bytes.begin() + frame::kOffsetPayload);
    // Comes last, when all the other bytes are in place.
    frame::storeChecksum(bytes);
    return bytes;
}

std::vector<std::uint8_t> join(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace kalvo::test
