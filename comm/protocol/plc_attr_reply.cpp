/*
 * Strips the envelope from a received frame and keeps the decoded attribute block, or an empty one
 * when decoding fails.
 */
#include "comm/protocol/plc_attr_reply.h"

#include "comm/protocol/payload_frames.h"
#include "comm/protocol/plc_attr_codec.h"

namespace kalvo {

TVyPlcAttrResp::TVyPlcAttrResp(std::span<const std::uint8_t> frame) : TVyXResp(frame) {
    if (auto block = decodePlcAttrReply(framePayload(frame))) bytes_ = std::move(*block);
}

}  // namespace kalvo
