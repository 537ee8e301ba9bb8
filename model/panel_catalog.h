#pragma once

#include <cstdint>
#include <string>

namespace kalvo {

// Panel model code. Codes outside the catalog are kept as read and answer
// with an empty name and zero everywhere.
using PANEL_TYPE = std::int32_t;

namespace panel_model {
inline constexpr PANEL_TYPE VyDuo = 1;
inline constexpr PANEL_TYPE VyDuoL = 2;
inline constexpr PANEL_TYPE VyDuoP = 3;  // keypad, passwords and annunciator
inline constexpr PANEL_TYPE VyQuad = 4;
inline constexpr PANEL_TYPE VySP = 5;  // set-point display
}  // namespace panel_model

// Limits the whole program relies on.
inline constexpr int kMaxMessagesPerPanel = 256;
inline constexpr int kMaxAddressesPerPanel = 300;
inline constexpr int kMaxPanels = 5;
inline constexpr int kLineRegisterCount = 4;

struct PanelModelInfo {
    PANEL_TYPE code;
    const char* name;
    int displayLines;
    int charactersPerLine;
    int fixedAddressCount;  // without the PLC password register of model 3
    int deepestFolderLevel;
    bool isSetPoint;
    bool isKeypad;
};

// The catalog entry of `model`; unknown codes get the all-zero entry.
const PanelModelInfo& panelModelInfo(PANEL_TYPE model);

inline std::string panelModelName(PANEL_TYPE model) {
    return panelModelInfo(model).name;
}

// Largest value an operator may enter for a data item of `valueKind` until
// an editor sets limits.
std::int32_t defaultUpperLimit(PANEL_TYPE model, std::int32_t valueKind);

}  // namespace kalvo
