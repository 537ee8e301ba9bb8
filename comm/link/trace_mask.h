#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>

#include "comm/link/frame_format.h"

namespace kalvo {

// Frame offsets whose bytes the trace shows as "xx" instead of their value
// (the panel's local password must not end up in a log file). The frame on
// the wire is never changed.
class TVyTraceMask {
  public:
    TVyTraceMask() = default;
    TVyTraceMask(std::initializer_list<std::size_t> offsets) {
        for (std::size_t offset : offsets) hide(offset);
    }

    void hide(std::size_t offset) {
        if (offset < bits_.size()) bits_.set(offset);
    }
    bool hides(std::size_t offset) const { return offset < bits_.size() && bits_.test(offset); }
    bool empty() const { return bits_.none(); }

  private:
    std::bitset<frame::kCommandBufferSize> bits_;
};

}  // namespace kalvo
