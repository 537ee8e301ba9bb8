#pragma once

#include <QIcon>

namespace kalvo::app {

// Toolbar pictures of the Edit menu's commands, drawn at whatever size and
// pixel ratio the toolbar asks for: a bent arrow back (Undo), the same arrow
// forward (Redo) and a magnifying glass (Find in Project).
QIcon undoIcon();
QIcon redoIcon();
QIcon findIcon();

}  // namespace kalvo::app
