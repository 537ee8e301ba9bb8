#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/panel_catalog.h"

namespace kalvo {

// The keys of the panels: five function keys, the navigation keys every
// model has, and the keypad of VyDuoP.
enum class PanelKey {
    F1, F2, F3, F4, F5,
    Up, Down, Back, Enter,
    Clear, Point,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

// As scripts and the panel's keys name them: "F1", "UP", "CLR", "7", ".".
std::string_view keyName(PanelKey key);
// The key of a name (letters in any case); nothing for an unknown name.
std::optional<PanelKey> keyFromName(std::string_view name);
// The keys `model` has, in the order above.
std::vector<PanelKey> modelKeys(PANEL_TYPE model);
bool modelHasKey(PANEL_TYPE model, PanelKey key);

// 0..4 for F1..F5; nothing for another key.
std::optional<int> functionKeyIndex(PanelKey key);
// 0..9 for a digit key; nothing for another key.
std::optional<int> digitOf(PanelKey key);

}  // namespace kalvo
