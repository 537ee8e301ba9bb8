#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace kalvo::editors {

// One seven-segment digit cell as the set-point panel shows it: `glyph` is
// '0'..'9', '-', '*' (a value too long: three bars), '?' (no number) or ' '
// (all segments dark); `point` lights the dot after it.
void paintSevenSegment(QPainter& painter, const QRectF& cell, char glyph, bool point,
                       const QColor& lit, const QColor& dark);

}  // namespace kalvo::editors
