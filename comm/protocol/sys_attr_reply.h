#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "comm/link/reply_frame.h"
#include "comm/protocol/sys_attr_codec.h"

namespace kalvo {

class TVyPanel;

// The panel's system attributes. Keeps its own copy of them, so it may be
// decoded after the link has received again.
class TVySysAttrResp : public TVyXResp {
  public:
    // `frame` must carry at least sys_attr_layout::kSize payload bytes (the
    // reply factory refuses shorter ones).
    explicit TVySysAttrResp(std::span<const std::uint8_t> frame);

    std::int32_t firstLocalMessageNumber() const { return firstLocal_; }
    std::span<const std::uint8_t> attributes() const { return attributes_; }
    void decodeInto(TVyPanel& panel) const;

  private:
    std::array<std::uint8_t, sys_attr_layout::kSize> attributes_{};
    std::int32_t firstLocal_ = 0;
};

}  // namespace kalvo
