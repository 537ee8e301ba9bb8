/*
 * Turns a received frame into the reply object its code calls for. A table pairs each code with a
 * length check and a maker, and the check runs before the maker, so reply constructors can rely on
 * a long enough payload. Receive failures and refused frames both end as an error reply, while an
 * unlisted code gives null. No state is kept between calls.
 */
#include "comm/protocol/panel_replies.h"

#include "comm/protocol/block_transfer.h"
#include "comm/protocol/error_reply.h"
#include "comm/link/frame_format.h"
#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_reply.h"
#include "model/panel.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/payload_frames.h"
#include "comm/protocol/plc_attr_codec.h"
#include "comm/protocol/plc_attr_reply.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/status_id_reply.h"
#include "comm/protocol/std_reply.h"
#include "comm/protocol/sys_attr_codec.h"
#include "comm/protocol/sys_attr_reply.h"
#include "comm/protocol/tag_reply.h"

namespace kalvo {
namespace {

using Payload = std::span<const std::uint8_t>;
using Frame = std::span<const std::uint8_t>;

// The checks share one signature, with or without use for the panel, so that the table can hold
// them as plain function pointers.
bool ackFits(Payload payload, const TVyPanel*) {
    return payload.size() >= 2;
}

bool statusIdFits(Payload payload, const TVyPanel*) {
    return payload.size() >= TVyStatusId::kSize;
}

// A blank message needs only its number and first text byte; any other
// needs the whole form of the panel it is decoded for.
bool messageFits(Payload payload, const TVyPanel* panel) {
    // At least five bytes must be there: two leading bytes, two of the number and the first text
    // byte, which the blank test reads.
    if (payload.size() <= kMessageReplyLead + message_layout::kTextOffset) return false;
    const Payload stored = payload.subspan(kMessageReplyLead);
    // Without a panel nothing is decoded at construction, so the form's length cannot be checked
    // yet. With one, a text panel needs 2 + 39 = 41 payload bytes and a set-point panel 2 + 35 =
    // 37.
    if (!panel || isBlankMessage(stored)) return true;
    return stored.size() >= message_layout::size(panel->isSetPointModel());
}

// Runs the real block decoder as the check, so the rule for a block's count is kept in one place.
bool tagsFit(Payload payload, const TVyPanel*) {
    return decodeBlockPayload(payload).has_value();
}

bool sysAttrFits(Payload payload, const TVyPanel*) {
    return payload.size() >= sys_attr_layout::kSize;
}

bool plcAttrFits(Payload payload, const TVyPanel*) {
    return decodePlcAttrReply(payload).has_value();
}

// Serves the replies whose content does not depend on a panel; it only brings their constructors
// to the table's signature.
template <typename Reply>
std::unique_ptr<TVyXResp> make(Frame frame, TVyPanel*) {
    return std::make_unique<Reply>(frame);
}

std::unique_ptr<TVyXResp> makeMessage(Frame frame, TVyPanel* panel) {
    return std::make_unique<TVyMsgResp>(frame, panel);
}

// A new reply code needs one row holding all three parts.
struct ReplyKind {
    std::uint8_t code;
    bool (*fits)(Payload, const TVyPanel*);
    std::unique_ptr<TVyXResp> (*make)(Frame, TVyPanel*);
};

constexpr ReplyKind kReplyKinds[] = {
    {reply_code::Acknowledge, ackFits, make<TVyStdResp>},
    {reply_code::StatusId, statusIdFits, make<TVyStatusIdResp>},
    {reply_code::Message, messageFits, makeMessage},
    {reply_code::Tags, tagsFit, make<TVyTagResp>},
    {reply_code::SystemAttributes, sysAttrFits, make<TVySysAttrResp>},
    {reply_code::PlcAttributes, plcAttrFits, make<TVyPlcAttrResp>},
};

// Uses the same reply type as a failed receive, so callers handle both alike.
std::unique_ptr<TVyXResp> refused() {
    return std::make_unique<TVyErrorResp>(kLinkBadLength);
}

}  // namespace

std::unique_ptr<TVyXResp> TVyPanelReplies::replyFor(std::span<const std::uint8_t> frame,
                                                    TVyXComm& link) const {
    return decode(frame, link.panel());
}

std::unique_ptr<TVyXResp> TVyPanelReplies::replyForLinkError(std::int32_t linkError,
                                                             TVyXComm&) const {
    return std::make_unique<TVyErrorResp>(linkError);
}

TVyTraceMask TVyPanelReplies::traceMask(std::uint8_t code) const {
    return code == reply_code::SystemAttributes ? localPasswordMask() : TVyTraceMask{};
}

std::unique_ptr<TVyXResp> TVyPanelReplies::decode(std::span<const std::uint8_t> frame,
                                                  TVyPanel* panel) const {
    // Guards the read of the code byte and the payload cut that follow.
    if (frame.size() < frame::kMinLength + 1u) return refused();
    const std::uint8_t code = frame[frame::kOffsetCode];
    for (const auto& kind : kReplyKinds) {
        if (kind.code != code) continue;
        // The check sees only the payload, but the maker gets the whole frame.
        return kind.fits(framePayload(frame), panel) ? kind.make(frame, panel) : refused();
    }
    // Null means a code the table does not list, as distinct from a known code with a bad length.
    return nullptr;
}

}  // namespace kalvo
