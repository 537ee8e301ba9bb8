#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace kalvo::app {

// The program's own picture, drawn: an operator panel with its two-line
// display and five keys with LEDs. The splash, the welcome window, the About
// box and the window icon all show it, so they look like one program.
void paintPanelEmblem(QPainter& painter, const QRectF& area);

// The emblem as the window and About-box icon, in the usual icon sizes.
QIcon programIcon();

}  // namespace kalvo::app
