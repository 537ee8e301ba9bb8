#pragma once

#include "comm/link/command_frame.h"

namespace kalvo {

struct TVyProjectPlc;

// Write PLC Attributes. The PLC choice is read when the frame is built and
// must outlive the command; building throws TVyException when its attribute
// block is too long for one frame.
class TVyWritePlcAttrCmd : public TVyXCmd {
  public:
    explicit TVyWritePlcAttrCmd(const TVyProjectPlc& plc);

  protected:
    void fillPayload(FrameBuffer& frame) const override;

  private:
    const TVyProjectPlc& plc_;
};

}  // namespace kalvo
