#pragma once

#include <cstdint>

#include "comm/link/command_frame.h"

namespace kalvo {

class TVyMessage;

// Write Message: one message, a blank message or a system message. The
// message is read when the frame is built and must outlive the command.
class TVyWriteMsgCmd : public TVyXCmd {
  public:
    // `firstLocal` translates local message numbers on a text panel
    // (kNoFirstLocalNumber: none). A blank message sends only its number.
    TVyWriteMsgCmd(const TVyMessage& message, std::int32_t firstLocal, bool setPointPanel,
                   bool blank);

  protected:
    void fillPayload(FrameBuffer& frame) const override;

  private:
    const TVyMessage& message_;
    std::int32_t firstLocal_;
    bool setPointPanel_;
    bool blank_;
};

}  // namespace kalvo
