/*
 * Paints a step's digit, enlarged and bold, in a filled circle of the highlight colour.
 */
#include "step_marker.h"

#include <QPainter>

namespace kalvo::editors {

StepMarker::StepMarker(const QString& digit, QWidget* parent) : QLabel(digit, parent) {
    QFont large = font();
    large.setBold(true);
    // Scales the inherited size, so a 10 point form font gives 22 points.
    large.setPointSizeF(large.pointSizeF() * 2.2);
    setFont(large);
    setAlignment(Qt::AlignCenter);
}

QSize StepMarker::sizeHint() const {
    // One and a half times the line height leaves a margin around the digit: 40 pixels give a 60
    // pixel square.
    const int side = fontMetrics().height() * 3 / 2;
    return QSize(side, side);
}

void StepMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    // Kept half a pixel inside the square so the smoothed edge is not cut off. In a widget that is
    // not square the circle stays at the top left.
    const QRectF circle(0.5, 0.5, side - 1.0, side - 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawEllipse(circle);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.setFont(font());
    painter.drawText(circle, Qt::AlignCenter, text());
}

}  // namespace kalvo::editors
