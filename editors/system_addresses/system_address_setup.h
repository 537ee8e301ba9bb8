#pragma once

#include <cstdint>

#include "model/panel.h"

namespace kalvo::editors {

// The panel-level settings the Panel System PLC Address Setup edits, taken
// from the panel when the dialog opens. The dialog stores into this copy and
// hands it to the panel only when everything has been stored, so Cancel
// after a refused field leaves the panel as it was.
struct SystemAddressSetup {
    static SystemAddressSetup of(const TVyPanel& panel);
    void applyTo(TVyPanel& panel) const;

    TVyPanel::LineRegisters lines;
    TVyTag plcPassword;
    std::int32_t localPassword = 0;
    bool beeper = true;
};

}  // namespace kalvo::editors
