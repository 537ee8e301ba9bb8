#include "editors/widgets/seven_segment.h"

#include <QPainter>
#include <QPolygonF>
#include <array>

namespace kalvo::editors {
namespace {

// Segments a..g, clockwise from the top, then the middle bar.
enum Segment { A, B, C, D, E, F, G };

std::uint8_t segmentsOf(char glyph) {
    static constexpr std::array<std::uint8_t, 10> digits = {
        0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
        0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
    };
    if (glyph >= '0' && glyph <= '9') return digits[static_cast<std::size_t>(glyph - '0')];
    if (glyph == '-') return 1u << G;
    // A value too long for the digits, and a code that is no number.
    if (glyph == '*') return (1u << A) | (1u << G) | (1u << D);
    if (glyph == '?') return (1u << A) | (1u << B) | (1u << G) | (1u << E);
    return 0;
}

// A segment as a slanted hexagon between two points, `t` thick.
QPolygonF bar(QPointF from, QPointF to, double t) {
    const QPointF along = (to - from);
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF inset = unit * (t / 2);
    return QPolygonF({from, from + inset + normal * (t / 2), to - inset + normal * (t / 2), to,
                      to - inset - normal * (t / 2), from + inset - normal * (t / 2)});
}

}  // namespace

void paintSevenSegment(QPainter& painter, const QRectF& cell, char glyph, bool point,
                       const QColor& lit, const QColor& dark) {
    // Leave room right of the digit for its point, and a little slant as on
    // real displays.
    const double w = cell.width() * 0.72;
    const double h = cell.height() * 0.86;
    const double t = std::max(1.0, w * 0.16);
    const double slant = w * 0.12;
    const QPointF origin(cell.left() + cell.width() * 0.08, cell.top() + cell.height() * 0.07);
    auto at = [&](double x, double y) {  // x, y in 0..1 of the digit box; y down
        return QPointF(origin.x() + x * w + (1.0 - y) * slant, origin.y() + y * h);
    };
    const std::array<QPolygonF, 7> segments = {
        bar(at(0.1, 0.0), at(0.9, 0.0), t),  // A
        bar(at(1.0, 0.05), at(1.0, 0.48), t),  // B
        bar(at(1.0, 0.52), at(1.0, 0.95), t),  // C
        bar(at(0.1, 1.0), at(0.9, 1.0), t),  // D
        bar(at(0.0, 0.52), at(0.0, 0.95), t),  // E
        bar(at(0.0, 0.05), at(0.0, 0.48), t),  // F
        bar(at(0.1, 0.5), at(0.9, 0.5), t),  // G
    };
    const std::uint8_t on = segmentsOf(glyph);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int s = A; s <= G; ++s) {
        painter.setBrush((on >> s) & 1u ? lit : dark);
        painter.drawPolygon(segments[static_cast<std::size_t>(s)]);
    }
    painter.setBrush(point ? lit : dark);
    const QPointF dot = at(1.0, 1.0) + QPointF(t * 1.4, 0);
    painter.drawEllipse(dot, t * 0.7, t * 0.7);
    painter.restore();
}

}  // namespace kalvo::editors
