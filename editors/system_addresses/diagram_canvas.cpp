/*
 * Fits a drawing made in fixed logical units to whatever size the widget has, and supplies the
 * primitives such drawings use. A layout gets the canvas proportions from the size hints and
 * heightForWidth; paintEvent then sets up the painter and passes it to the subclass's paintCanvas.
 * Each helper changes pen, brush or font between save and restore, so the caller's painter state
 * survives the call.
 */
#include "editors/system_addresses/diagram_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace kalvo::editors {

DiagramCanvas::DiagramCanvas(QSizeF canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize DiagramCanvas::sizeHint() const {
    return canvas_.toSize();
}

QSize DiagramCanvas::minimumSizeHint() const {
    // Smaller than this, the canvas text would drop below the system's.
    return (canvas_ * 0.9).toSize();
}

int DiagramCanvas::heightForWidth(int width) const {
    // A canvas of 760 by 186 at width 1000 gives 186000 / 760 = 244.7, so 245.
    return qRound(width * canvas_.height() / canvas_.width());
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = std::min(width() / canvas_.width(), height() / canvas_.height());
    // The offset is in widget pixels, so it has to come before scale. A 760 by 186 canvas in a
    // widget of 1520 by 279 gets min(2, 1.5) = 1.5 and a margin of (1520 - 1140) / 2 = 190 on each
    // side.
    painter.translate((width() - canvas_.width() * scale) / 2,
                      (height() - canvas_.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setPen(palette().color(QPalette::WindowText));
    paintCanvas(painter);
}

namespace diagram {

void arrow(QPainter& painter, QPointF from, QPointF to) {
    constexpr double kHead = 7;
    painter.save();
    QPen pen = painter.pen();
    pen.setWidthF(1.4);
    painter.setPen(pen);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    // The shaft stops at the base of the head, so its square end does not show beside the tip.
    const QPointF back(to.x() - kHead * std::cos(angle), to.y() - kHead * std::sin(angle));
    painter.drawLine(from, back);
    QPainterPath head;
    head.moveTo(to);
    // The two corners lie half a head length to either side of the shaft, at right angles to it:
    // for an arrow pointing right they are 3.5 above and 3.5 below `back`.
    head.lineTo(back + QPointF(kHead / 2 * std::sin(angle), -kHead / 2 * std::cos(angle)));
    head.lineTo(back - QPointF(kHead / 2 * std::sin(angle), -kHead / 2 * std::cos(angle)));
    head.closeSubpath();
    painter.fillPath(head, pen.color());
    painter.restore();
}

void text(QPainter& painter, const QRectF& box, const QString& text, double pixelSize, int flags,
          bool bold) {
    painter.save();
    QFont font = painter.font();
    // QFont takes whole pixel sizes above zero, so a fraction is rounded and 1 is the least.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    painter.setFont(font);
    painter.drawText(box, flags | Qt::TextWordWrap, text);
    painter.restore();
}

void box(QPainter& painter, const QRectF& rect, const QColor& fill) {
    painter.save();
    painter.setBrush(fill);
    QPen pen(fill.darker(160));
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.drawRoundedRect(rect, 4, 4);
    painter.restore();
}

void lamp(QPainter& painter, QPointF centre, double radius, const QColor& colour, bool lit) {
    painter.save();
    // The bright spot sits up and to the left of the centre, which makes the disc look round.
    QRadialGradient glow(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    const QColor body = lit ? colour : colour.darker(300);
    glow.setColorAt(0, lit ? body.lighter(170) : body.lighter(130));
    glow.setColorAt(1, body);
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(40, 40, 40), 0.8));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

}  // namespace diagram
}  // namespace kalvo::editors
