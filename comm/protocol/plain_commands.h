/*
 * Gives payload-free commands a common base that fills in the length byte, so a concrete command
 * adds just a constructor choosing its code and needs no fillPayload of its own.
 */
#pragma once

#include "comm/link/command_frame.h"

namespace kalvo {

// A command that is its code alone (L = 6).
class TVyPlainCmd : public TVyXCmd {
  public:
    using TVyXCmd::TVyXCmd;

  protected:
    void fillPayload(FrameBuffer& frame) const override;
};

class TVyClrMemCmd : public TVyPlainCmd {
  public:
    TVyClrMemCmd();
};

class TVyStatusIdCmd : public TVyPlainCmd {
  public:
    TVyStatusIdCmd();
};

class TVyReadSysAttrCmd : public TVyPlainCmd {
  public:
    TVyReadSysAttrCmd();
};

class TVyReadPlcAttrCmd : public TVyPlainCmd {
  public:
    TVyReadPlcAttrCmd();
};

class TVyRestartCmd : public TVyPlainCmd {
  public:
    TVyRestartCmd();
};

}  // namespace kalvo
