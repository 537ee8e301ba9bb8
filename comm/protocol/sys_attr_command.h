#pragma once

#include "comm/link/command_frame.h"

namespace kalvo {

class TVyPanel;

// Write System Attributes. The panel is read when the frame is built and
// must outlive the command; the trace never shows its local password.
class TVyWriteSysAttrCmd : public TVyXCmd {
  public:
    explicit TVyWriteSysAttrCmd(const TVyPanel& panel);

    TVyTraceMask traceMask() const override;

  protected:
    void fillPayload(FrameBuffer& frame) const override;

  private:
    const TVyPanel& panel_;
};

}  // namespace kalvo
