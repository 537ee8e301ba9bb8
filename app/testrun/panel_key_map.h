#pragma once

#include <Qt>
#include <optional>

#include "runtime/panel_keys.h"

namespace kalvo::app {

// The panel key a keyboard key stands for while the drawn panel has the
// focus: the arrows, Enter, Escape or Backspace for BACK, F1..F5, and the
// keypad's digits, "." (the number pad's "," too) and Delete for CLR.
// Nothing for any other key, or with Ctrl, Alt or Shift held (those stay the
// program's own).
std::optional<PanelKey> panelKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

// UP and DOWN step again while held, as a scroll key does; every other key is
// one press however long it is held (a Momentary function key stays down).
bool repeatsWhileHeld(PanelKey key);

}  // namespace kalvo::app
