/*
 * Strips the reply's two leading bytes, keeps the stored message and decodes it on request, at
 * construction or later for another panel.
 */
#include "comm/protocol/message_reply.h"

#include <algorithm>

#include "comm/protocol/message_codec.h"
#include "comm/protocol/payload_frames.h"

namespace kalvo {

// A payload of two bytes or fewer leaves `stored_` empty, which is not blank and fails to decode.
// `stored_` must be filled before decode() reads it.
TVyMsgResp::TVyMsgResp(std::span<const std::uint8_t> frame, TVyPanel* panel) : TVyXResp(frame) {
    const auto payload = framePayload(frame);
    if (payload.size() > kMessageReplyLead) {
        stored_.assign(payload.begin() + kMessageReplyLead, payload.end());
    }
    if (panel) message_ = decode(*panel);
}

std::optional<TVyMessage> TVyMsgResp::decode(TVyPanel& panel) const {
    TVyMessage message(panel);
    if (!decodeMessage(stored_, message)) return std::nullopt;
    return message;
}

bool TVyMsgResp::isBlank() const {
    return isBlankMessage(stored_);
}

std::vector<std::uint8_t> encodeMessageReply(std::span<const std::uint8_t> storedMessage,
                                             std::uint8_t lead) {
    std::vector<std::uint8_t> out(kMessageReplyLead + storedMessage.size(), lead);
    std::copy(storedMessage.begin(), storedMessage.end(), out.begin() + kMessageReplyLead);
    return out;
}

}  // namespace kalvo
