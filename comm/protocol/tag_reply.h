#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "comm/link/reply_frame.h"

namespace kalvo {

// One block of the map data read back: sequence (not examined), phase
// (block_phase::Last on the last block), then its data bytes.
class TVyTagResp : public TVyXResp {
  public:
    // The reply factory refuses frames whose count names more bytes than
    // they hold.
    explicit TVyTagResp(std::span<const std::uint8_t> frame);

    std::uint8_t sequence() const { return sequence_; }
    std::uint8_t phase() const { return phase_; }
    bool isLast() const;
    const std::vector<std::uint8_t>& data() const { return data_; }

  private:
    std::uint8_t sequence_ = 0;
    std::uint8_t phase_ = 0;
    std::vector<std::uint8_t> data_;
};

// The reply payload of one map-data block, for the side that plays the panel.
std::vector<std::uint8_t> encodeTagReply(std::uint8_t sequence, std::uint8_t phase,
                                         std::span<const std::uint8_t> data);

}  // namespace kalvo
