/*
 * Decodes one block reply into sequence, phase and data, and builds the matching payload bytes for
 * the other direction. A payload that does not decode leaves the members at their initial values.
 */
#include "tag_reply.h"

#include "block_transfer.h"
#include "panel_codes.h"
#include "payload_frames.h"

namespace kalvo {

TVyTagResp::TVyTagResp(std::span<const std::uint8_t> frame) : TVyXResp(frame) {
    if (const auto block = decodeBlockPayload(framePayload(frame))) {
        sequence_ = block->sequence;
        phase_ = block->phase;
        data_.assign(block->data.begin(), block->data.end());
    }
}

bool TVyTagResp::isLast() const {
    return phase_ == block_phase::Last;
}

// Layout is sequence, phase, length, data. The length travels in one byte, so data must not exceed
// 255 bytes; three bytes give a six-byte payload.
std::vector<std::uint8_t> encodeTagReply(std::uint8_t sequence, std::uint8_t phase,
                                         std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out{sequence, phase, static_cast<std::uint8_t>(data.size())};
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace kalvo
