#pragma once

// Shared body of the reply decoder fuzz targets. The first input byte picks
// the panel the reply is decoded for (none, or a model code) and whether the
// rest is a payload to wrap in a well-formed frame of the target's code or a
// raw frame; every decoder must either refuse the frame as a length error or
// decode it without reading past it.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "comm/protocol/error_reply.h"
#include "comm/link/frame_format.h"
#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_reply.h"
#include "comm/protocol/panel_replies.h"
#include "comm/protocol/payload_frames.h"
#include "comm/protocol/plc_attr_reply.h"
#include "comm/protocol/status_id_reply.h"
#include "comm/protocol/std_reply.h"
#include "comm/protocol/sys_attr_codec.h"
#include "comm/protocol/sys_attr_reply.h"
#include "comm/protocol/tag_reply.h"
#include "model/project.h"

namespace kalvo::fuzz {

inline void require(bool condition) {
    if (!condition) std::abort();
}

// Decodes again whatever a reply holds, and encodes the decoded records, so
// that every accessor and encoder sees what the decoder made.
inline void exercise(const TVyXResp& reply, TVyPanel& panel, std::size_t payloadSize) {
    if (const auto* status = dynamic_cast<const TVyStdResp*>(&reply)) {
        require(status->errorText() != nullptr);
    } else if (const auto* id = dynamic_cast<const TVyStatusIdResp*>(&reply)) {
        (void)id->statusId().firmwareRevisionText();
        (void)id->statusId().memorySizeText();
        (void)id->panelModelName();
    } else if (const auto* message = dynamic_cast<const TVyMsgResp*>(&reply)) {
        if (auto decoded = message->decode(panel)) {
            (void)encodeMessage(*decoded, decoded->number(), panel.isSetPointModel());
        }
    } else if (const auto* tags = dynamic_cast<const TVyTagResp*>(&reply)) {
        require(tags->data().size() + 3 <= payloadSize);
    } else if (const auto* attributes = dynamic_cast<const TVySysAttrResp*>(&reply)) {
        attributes->decodeInto(panel);
        require(encodeSystemAttributes(panel).size() == sys_attr_layout::kSize);
    } else if (const auto* plc = dynamic_cast<const TVyPlcAttrResp*>(&reply)) {
        require(plc->bytes().size() >= 2 && plc->bytes().size() <= payloadSize);
    }
}

inline int replyTarget(std::uint8_t code, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const std::span<const std::uint8_t> rest(data + 1, size - 1);

    std::vector<std::uint8_t> frame;
    if (choice & 0x80) {
        frame.assign(rest.begin(), rest.end());
    } else {
        frame = buildReplyFrame(code, rest.first(std::min(rest.size(), kMaxReplyPayload)));
    }

    TVyProject project;
    TVyPanel& panel = project.addPanel((choice & 0x07) % 6);
    const bool withPanel = (choice & 0x08) != 0;
    const auto reply = TVyPanelReplies().decode(frame, withPanel ? &panel : nullptr);
    if (!reply) {
        require(frame.size() > frame::kOffsetCode);
        return 0;
    }
    if (const auto* error = dynamic_cast<const TVyErrorResp*>(reply.get())) {
        require(error->code() == kLinkBadLength);
        return 0;
    }
    require(reply->code() == frame[frame::kOffsetCode]);
    exercise(*reply, panel, framePayload(frame).size());
    return 0;
}

}  // namespace kalvo::fuzz
