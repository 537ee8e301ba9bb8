/*
 * Builds commands that carry no payload: each constructor passes its command code up to the shared
 * base, whose fillPayload only has to set the length byte, since no payload bytes follow.
 */
#include "comm/protocol/plain_commands.h"

#include "comm/protocol/panel_codes.h"

namespace kalvo {

void TVyPlainCmd::fillPayload(FrameBuffer& frame) const {
    frame[frame::kOffsetLength] = frame::kMinLength;
}

TVyClrMemCmd::TVyClrMemCmd() : TVyPlainCmd(command_code::ClearMemory) {}
TVyStatusIdCmd::TVyStatusIdCmd() : TVyPlainCmd(command_code::StatusId) {}
TVyReadSysAttrCmd::TVyReadSysAttrCmd() : TVyPlainCmd(command_code::ReadSystemAttributes) {}
TVyReadPlcAttrCmd::TVyReadPlcAttrCmd() : TVyPlainCmd(command_code::ReadPlcAttributes) {}
TVyRestartCmd::TVyRestartCmd() : TVyPlainCmd(command_code::Restart) {}

}  // namespace kalvo
