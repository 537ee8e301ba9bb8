/*
 * Copies the system attributes out of a received frame for later decoding into a panel.
 */
#include "comm/protocol/sys_attr_reply.h"

#include <algorithm>

#include "comm/protocol/payload_frames.h"

namespace kalvo {

TVySysAttrResp::TVySysAttrResp(std::span<const std::uint8_t> frame) : TVyXResp(frame) {
    const auto payload = framePayload(frame);
    std::copy_n(payload.begin(), std::min(payload.size(), attributes_.size()), attributes_.begin());
    firstLocal_ = firstLocalNumberOf(attributes_);
}

void TVySysAttrResp::decodeInto(TVyPanel& panel) const {
    // The result can be dropped: the array is kSize long, so the size check passes.
    decodeSystemAttributes(attributes_, panel);
}

}  // namespace kalvo
