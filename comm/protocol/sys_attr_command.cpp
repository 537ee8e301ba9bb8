/*
 * Fills a command frame with a panel's encoded system attributes, and masks the local password in
 * the trace by the same layout offset the encoder writes it to.
 */
#include "comm/protocol/sys_attr_command.h"

#include "comm/protocol/panel_codes.h"
#include "comm/protocol/payload_frames.h"
#include "comm/protocol/sys_attr_codec.h"

namespace kalvo {

TVyWriteSysAttrCmd::TVyWriteSysAttrCmd(const TVyPanel& panel)
    : TVyXCmd(command_code::WriteSystemAttributes), panel_(panel) {}

TVyTraceMask TVyWriteSysAttrCmd::traceMask() const {
    return localPasswordMask();
}

void TVyWriteSysAttrCmd::fillPayload(FrameBuffer& frame) const {
    putCommandPayload(frame, encodeSystemAttributes(panel_));
}

}  // namespace kalvo
