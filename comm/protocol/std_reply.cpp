/*
 * Reads the panel's acknowledgement into echo and status, and builds the same two payload bytes
 * for the other side.
 */
#include "comm/protocol/std_reply.h"

#include "comm/protocol/panel_errors.h"
#include "comm/protocol/payload_frames.h"

namespace kalvo {

TVyStdResp::TVyStdResp(std::span<const std::uint8_t> frame) : TVyXResp(frame) {
    const auto payload = framePayload(frame);
    // Each byte is read only if present; otherwise its field keeps 0.
    if (payload.size() >= 1) echo_ = payload[0];
    if (payload.size() >= 2) status_ = payload[1];
}

const char* TVyStdResp::errorText() const {
    return panelErrorText(status_);
}

std::vector<std::uint8_t> encodeStdReply(std::uint8_t echo, std::uint8_t status) {
    return {echo, status};
}

}  // namespace kalvo
