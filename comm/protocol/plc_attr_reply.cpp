#include "plc_attr_reply.h"

#include "payload_frames.h"
#include "plc_attr_codec.h"

namespace kalvo {

TVyPlcAttrResp::TVyPlcAttrResp(std::span<const std::uint8_t> frame) : TVyXResp(frame) {
    if (auto block = decodePlcAttrReply(framePayload(frame))) bytes_ = std::move(*block);
}

}  // namespace kalvo
