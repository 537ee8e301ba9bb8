#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "comm/link/reply_frame.h"

namespace kalvo {

// The panel's PLC attribute block, to be appended after the 32-byte header
// of the PLC choice's attribute bytes.
class TVyPlcAttrResp : public TVyXResp {
  public:
    // The reply factory refuses frames whose length field claims more bytes
    // than they hold; for such a frame the block stays empty.
    explicit TVyPlcAttrResp(std::span<const std::uint8_t> frame);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace kalvo
