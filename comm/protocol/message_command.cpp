/*
 * Builds the Write Message payload through the message codec at the time the frame is filled, so
 * changes made to the message after construction are still sent.
 */
#include "comm/protocol/message_command.h"

#include "comm/protocol/message_codec.h"
#include "model/message.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/payload_frames.h"

namespace kalvo {

TVyWriteMsgCmd::TVyWriteMsgCmd(const TVyMessage& message, std::int32_t firstLocal,
                               bool setPointPanel, bool blank)
    : TVyXCmd(command_code::WriteMessage),
      message_(message),
      firstLocal_(firstLocal),
      setPointPanel_(setPointPanel),
      blank_(blank) {}

// `firstLocal_` matters only for a non-blank message on a text panel; the other cases send the
// number untranslated.
void TVyWriteMsgCmd::fillPayload(FrameBuffer& frame) const {
    const auto payload = blank_ ? encodeBlankMessage(message_.number(), setPointPanel_)
                                : encodeMessage(message_, firstLocal_, setPointPanel_);
    putCommandPayload(frame, payload);
}

}  // namespace kalvo
