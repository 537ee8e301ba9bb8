/*
 * Draws the program's emblem from plain shapes and makes the icon from the same drawing.
 * paintPanelEmblem places a face of fixed proportions in the given area and measures its parts in
 * hundredths of the face's width, so the picture scales as one. programIcon repeats it for each
 * icon size.
 */
#include "app/frame/brand_art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kalvo::app {
namespace {

constexpr double kAspect = 1.6;  // width / height of the panel face
const QColor kBezel(0x3c, 0x44, 0x4c);
const QColor kBezelEdge(0x23, 0x28, 0x2d);
const QColor kDisplay(0x9e, 0xc4, 0x5a);
const QColor kDisplayText(0x1d, 0x2b, 0x12);
const QColor kKey(0xd9, 0xdc, 0xe0);
const QColor kLed(0xe8, 0x4a, 0x3a);

// Gives the largest rectangle of the face's proportions, centred in the area. A 64 x 64 area gives
// 64 x 40 with 12 free above and below; in 100 x 40 the height limits it, and the face becomes 64
// x 40.
QRectF fitted(const QRectF& area) {
    double width = area.width();
    double height = width / kAspect;
    if (height > area.height()) {
        height = area.height();
        width = height * kAspect;
    }
    return QRectF(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
}

}  // namespace

void paintPanelEmblem(QPainter& painter, const QRectF& area) {
    const QRectF face = fitted(area);
    const double unit = face.width() / 100.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The edge is at least one pixel wide, so it does not fade away in small icons.
    painter.setPen(QPen(kBezelEdge, std::max(1.0, unit)));
    painter.setBrush(kBezel);
    painter.drawRoundedRect(face, 6 * unit, 6 * unit);

    const QRectF display(face.left() + 8 * unit, face.top() + 8 * unit, 84 * unit, 26 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDisplay);
    painter.drawRoundedRect(display, 2 * unit, 2 * unit);
    // The text is left out on faces narrower than 100 pixels, where it would be under 8 pixels
    // high. Of the icon sizes, only 128 and 256 show it.
    if (unit >= 1.0) {
        QFont font(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(std::max(1, static_cast<int>(8 * unit)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(kDisplayText);
        const QRectF upper(display.left(), display.top() + 2 * unit, display.width(),
                           display.height() / 2 - 2 * unit);
        const QRectF lower = upper.translated(0, display.height() / 2 - 1 * unit);
        painter.drawText(upper, Qt::AlignCenter, QStringLiteral("KALVO"));
        painter.drawText(lower, Qt::AlignCenter, QStringLiteral("1.03"));
    }

    // Five keys, each with its LED above.
    const double keyWidth = 12 * unit;
    // Five keys of 12 units fill 60 of the display's 84, leaving four gaps of 6. The last key
    // therefore ends level with the display's right edge.
    const double gap = (84 * unit - 5 * keyWidth) / 4;
    for (int i = 0; i < 5; ++i) {
        const double left = display.left() + i * (keyWidth + gap);
        painter.setBrush(kLed);
        painter.drawEllipse(QPointF(left + keyWidth / 2, face.top() + 42 * unit), 2 * unit,
                            2 * unit);
        painter.setBrush(kKey);
        painter.drawRoundedRect(QRectF(left, face.top() + 47 * unit, keyWidth, 9 * unit),
                                1.5 * unit, 1.5 * unit);
    }
    painter.restore();
}

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        // A new pixmap has undefined content, so it is cleared before drawing.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintPanelEmblem(painter, QRectF(0, 0, size, size));
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace kalvo::app
