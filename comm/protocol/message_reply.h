#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/message.h"
#include "comm/link/reply_frame.h"

namespace kalvo {

class TVyPanel;

// One message read back: two bytes of its own, then the message as Write
// Message stored it. Its number is the panel's; the reader translates it.
class TVyMsgResp : public TVyXResp {
  public:
    // Decodes into a new record of `panel` when one is given. The reply
    // factory refuses frames too short for the panel's form.
    TVyMsgResp(std::span<const std::uint8_t> frame, TVyPanel* panel);

    // The record decoded at construction; null without a panel. A blank
    // message gives a record with number 0.
    TVyMessage* message() { return message_ ? &*message_ : nullptr; }
    const TVyMessage* message() const { return message_ ? &*message_ : nullptr; }

    // Decodes again, into a new record of `panel`; none when the stored
    // message is too short for that panel's form.
    std::optional<TVyMessage> decode(TVyPanel& panel) const;

    bool isBlank() const;
    std::span<const std::uint8_t> storedMessage() const { return stored_; }

  private:
    std::vector<std::uint8_t> stored_;
    std::optional<TVyMessage> message_;
};

// The reply payload for a stored message, for the side that plays the
// panel: `lead` fills the two bytes the PC does not read.
std::vector<std::uint8_t> encodeMessageReply(std::span<const std::uint8_t> storedMessage,
                                             std::uint8_t lead = 0);

// Frame bytes in front of the stored message.
inline constexpr std::size_t kMessageReplyLead = 2;

}  // namespace kalvo
