#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "comm/link/reply_frame.h"
#include "comm/link/trace_mask.h"

namespace kalvo {

class TVyXComm;

// Turns what the receiver got into a reply object. The link knows no reply
// classes; the command layer supplies the factory that does.
class TVyReplyFactory {
  public:
    virtual ~TVyReplyFactory();

    // A frame that passed the checksum test (valid until the next receive on
    // `link`). Returns none for a code the factory does not know.
    virtual std::unique_ptr<TVyXResp> replyFor(std::span<const std::uint8_t> frame,
                                               TVyXComm& link) const = 0;

    // The reply standing for a failed receive with this link error code.
    virtual std::unique_ptr<TVyXResp> replyForLinkError(std::int32_t linkError,
                                                        TVyXComm& link) const = 0;

    // Offsets of a received frame with this code that the trace must not
    // show. Asked once the code byte has arrived; none by default.
    virtual TVyTraceMask traceMask(std::uint8_t code) const;
};

}  // namespace kalvo
