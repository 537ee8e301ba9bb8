/*
 * Unpacks one block of map data from a reply frame, and packs one for the side that answers.
 */
#include "comm/protocol/tag_reply.h"

#include <algorithm>

#include "comm/protocol/block_transfer.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/payload_frames.h"

namespace kalvo {

TVyTagResp::TVyTagResp(std::span<const std::uint8_t> frame) : TVyXResp(frame) {
    if (const auto block = decodeBlockPayload(framePayload(frame))) {
        sequence_ = block->sequence;
        phase_ = block->phase;
        // Copied, so the data does not depend on the frame's buffer.
        data_.assign(block->data.begin(), block->data.end());
    }
}

bool TVyTagResp::isLast() const {
    return phase_ == block_phase::Last;
}

std::vector<std::uint8_t> encodeTagReply(std::uint8_t sequence, std::uint8_t phase,
                                         std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out(3 + data.size());
    out[0] = sequence;
    out[1] = phase;
    // A reply frame takes at most 63 payload bytes, so 60 of data, and the count then fits its
    // byte; buildReplyFrame throws for more.
    out[2] = static_cast<std::uint8_t>(data.size());
    std::copy(data.begin(), data.end(), out.begin() + 3);
    return out;
}

}  // namespace kalvo
