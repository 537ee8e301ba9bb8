#include "arrow_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kalvo::editors {
namespace {

void drawHead(QPainter& painter, QPointF tip, QPointF direction, double size) {
    const double length = std::hypot(direction.x(), direction.y());
    if (length == 0) return;
    const QPointF unit = direction / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip - unit * size;
    painter.drawPolygon(QPolygonF{tip, base + normal * size * 0.5, base - normal * size * 0.5});
}

}  // namespace

ArrowOverlay::ArrowOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    parent->installEventFilter(this);
}

void ArrowOverlay::addArrow(QWidget* from, QWidget* to, Entry entry) {
    arrows_.push_back({from, to, entry});
    // Whatever moves, shows or hides an end moves the arrow.
    from->installEventFilter(this);
    to->installEventFilter(this);
    update();
}

void ArrowOverlay::setDrawing(bool drawing) {
    drawing_ = drawing;
    update();
}

bool ArrowOverlay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            if (watched == parentWidget()) {
                setGeometry(parentWidget()->rect());
                raise();
            }
            update();
            break;
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
            update();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void ArrowOverlay::paintEvent(QPaintEvent*) {
    if (!drawing_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(1.5, fontMetrics().height() / 9.0);
    const double head = width * 5;
    QColor colour = palette().color(QPalette::Highlight);
    colour.setAlpha(200);
    for (const Arrow& arrow : arrows_) {
        if (!arrow.from || !arrow.to || !arrow.from->isVisibleTo(parentWidget()) ||
            !arrow.to->isVisibleTo(parentWidget())) {
            continue;
        }
        const QRect from(arrow.from->mapTo(parentWidget(), QPoint(0, 0)), arrow.from->size());
        const QRect to(arrow.to->mapTo(parentWidget(), QPoint(0, 0)), arrow.to->size());
        const QPointF start(from.right() + width * 2, from.center().y());
        QPointF end;
        QPointF control1;
        QPointF control2;
        if (arrow.entry == Entry::FromLeft) {
            end = QPointF(to.left(), to.center().y());
            const double reach = (end.x() - start.x()) * 0.5;
            control1 = start + QPointF(reach, 0);
            control2 = end - QPointF(reach, 0);
        } else {
            end = QPointF(to.center().x(), to.bottom());
            control1 = QPointF(end.x(), start.y());
            control2 = QPointF(end.x(), (start.y() + end.y()) / 2);
        }
        // The line stops inside the head, so its round cap does not poke
        // through the tip.
        const QPointF heading = end - control2;
        const double headingLength = std::max(1.0, std::hypot(heading.x(), heading.y()));
        QPainterPath path(start);
        path.cubicTo(control1, control2, end - heading / headingLength * head * 0.8);
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(start, width * 1.6, width * 1.6);
        drawHead(painter, end, end - control2, head);
    }
}

}  // namespace kalvo::editors
