#include "app/testrun/test_run_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/frame/brand_art.h"

namespace kalvo::app {
namespace {

const QColor kRun(34, 160, 64);
const QColor kRunEdge(255, 255, 255);

void paintIcon(QPainter& painter, double size) {
    paintPanelEmblem(painter, QRectF(0, 0, size, size));
    // The triangle sits on the lower right, over the keys, with a light rim
    // so it reads on the dark emblem and on a dark toolbar alike.
    const double side = size * 0.56;
    const QRectF box(size - side, size - side, side, side);
    QPainterPath triangle;
    triangle.moveTo(box.left() + side * 0.18, box.top() + side * 0.1);
    triangle.lineTo(box.right() - side * 0.06, box.center().y());
    triangle.lineTo(box.left() + side * 0.18, box.bottom() - side * 0.1);
    triangle.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(kRunEdge, std::max(1.0, size / 20), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kRun);
    painter.drawPath(triangle);
    painter.restore();
}

}  // namespace

QIcon testRunIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintIcon(painter, size);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace kalvo::app
