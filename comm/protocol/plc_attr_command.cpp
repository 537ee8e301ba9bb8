#include "plc_attr_command.h"

#include "panel_codes.h"
#include "payload_frames.h"
#include "plc_attr_codec.h"

namespace kalvo {

TVyWritePlcAttrCmd::TVyWritePlcAttrCmd(const TVyProjectPlc& plc)
    : TVyXCmd(command_code::WritePlcAttributes), plc_(plc) {}

void TVyWritePlcAttrCmd::fillPayload(FrameBuffer& frame) const {
    putCommandPayload(frame, encodePlcAttributes(plc_));
}

}  // namespace kalvo
