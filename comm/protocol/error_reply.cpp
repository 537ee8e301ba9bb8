/*
 * Looks up the text by the reply's own 32-bit code_, not the base's code byte.
 */
#include "comm/protocol/error_reply.h"

#include "comm/protocol/panel_errors.h"

namespace kalvo {

const char* TVyErrorResp::errorText() const {
    return panelErrorText(code_);
}

}  // namespace kalvo
