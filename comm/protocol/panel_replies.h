#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "comm/link/reply_factory.h"

namespace kalvo {

class TVyPanel;

// The reply factory of the panel protocol: a reply object for each code the
// panel answers with, none for any other code, and a TVyErrorResp for a
// failed receive. A frame too short for what its code promises (a status ID
// under 11 payload bytes, a tag block or PLC attribute block whose count
// names more bytes than arrived, ...) is refused as a TVyErrorResp with
// link error 25, so no decoder reads past the frame. Stateless.
class TVyPanelReplies : public TVyReplyFactory {
  public:
    std::unique_ptr<TVyXResp> replyFor(std::span<const std::uint8_t> frame,
                                       TVyXComm& link) const override;
    std::unique_ptr<TVyXResp> replyForLinkError(std::int32_t linkError,
                                                TVyXComm& link) const override;
    // The system-attribute reply hides the local password.
    TVyTraceMask traceMask(std::uint8_t code) const override;

    // The same without a link: messages are decoded for `panel`, if any.
    std::unique_ptr<TVyXResp> decode(std::span<const std::uint8_t> frame, TVyPanel* panel) const;
};

}  // namespace kalvo
