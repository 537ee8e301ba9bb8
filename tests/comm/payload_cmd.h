#pragma once

#include <algorithm>
#include <vector>

#include "comm/link/command_frame.h"

namespace kalvo::test {

// The smallest possible command: a code, fixed payload bytes and the frame
// offsets it hides from the trace.
class PayloadCmd : public TVyXCmd {
  public:
    PayloadCmd(std::uint8_t code, std::vector<std::uint8_t> payload = {}, TVyTraceMask hidden = {})
        : TVyXCmd(code), payload_(std::move(payload)), hidden_(hidden) {}

    std::vector<std::uint8_t> built() {
        auto frame = buildFrame();
        return std::vector<std::uint8_t>(frame.begin(), frame.end());
    }
    TVyTraceMask traceMask() const override { return hidden_; }

  protected:
    void fillPayload(FrameBuffer& frame) const override {
        frame[frame::kOffsetLength] = static_cast<std::uint8_t>(payload_.size() + 6);
        std::copy(payload_.begin(), payload_.end(), frame.begin() + frame::kOffsetPayload);
    }

  private:
    std::vector<std::uint8_t> payload_;
    TVyTraceMask hidden_;
};

}  // namespace kalvo::test
