#include "error_reply.h"

#include "panel_errors.h"

namespace kalvo {

const char* TVyErrorResp::errorText() const {
    return panelErrorText(code_);
}

}  // namespace kalvo
