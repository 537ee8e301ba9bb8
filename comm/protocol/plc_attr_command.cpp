/*
 * Sends a project's PLC attributes: fillPayload encodes them afresh on each call and hands the
 * bytes to putCommandPayload, which also sets L.
 */
#include "comm/protocol/plc_attr_command.h"

#include "comm/protocol/panel_codes.h"
#include "comm/protocol/payload_frames.h"
#include "comm/protocol/plc_attr_codec.h"

namespace kalvo {

TVyWritePlcAttrCmd::TVyWritePlcAttrCmd(const TVyProjectPlc& plc)
    : TVyXCmd(command_code::WritePlcAttributes), plc_(plc) {}

void TVyWritePlcAttrCmd::fillPayload(FrameBuffer& frame) const {
    putCommandPayload(frame, encodePlcAttributes(plc_));
}

}  // namespace kalvo
