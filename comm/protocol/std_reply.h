#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "comm/link/reply_frame.h"

namespace kalvo {

// The panel's acknowledgement: an echo byte nobody reads and a status, 0 for
// success, otherwise an error code of the error table.
class TVyStdResp : public TVyXResp {
  public:
    // The reply factory refuses frames with fewer than two payload bytes.
    explicit TVyStdResp(std::span<const std::uint8_t> frame);

    std::uint8_t echo() const { return echo_; }
    std::int32_t status() const { return status_; }
    bool succeeded() const { return status_ == 0; }
    const char* errorText() const;

  private:
    std::uint8_t echo_ = 0;
    std::int32_t status_ = 0;
};

// The acknowledgement's payload, for the side that plays the panel.
std::vector<std::uint8_t> encodeStdReply(std::uint8_t echo, std::uint8_t status);

}  // namespace kalvo
