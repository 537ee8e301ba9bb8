/*
 * Draws translucent arrows over the parent widget, each from one widget to another or to an area
 * given by a function. Only the ends are stored: route() works out path, tip and heading from the
 * current positions for each paint and each tipOf() call. Event filters on the parent and on the
 * end widgets ask for a repaint when something moves, resizes, shows or hides. Nothing is drawn or
 * reported until setDrawing(true).
 */
#include "arrow_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kalvo::editors {
namespace {

// Fills a triangle with its point at `tip`, `size` long and `size` wide. Only the direction's
// angle counts, not its length; a zero direction draws nothing, which avoids a division by zero.
// Tip (100, 50), direction (1, 0) and size 10 give the corners (100, 50), (90, 55) and (90, 45).
void drawHead(QPainter& painter, QPointF tip, QPointF direction, double size) {
    const double length = std::hypot(direction.x(), direction.y());
    if (length == 0) return;
    const QPointF unit = direction / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip - unit * size;
    painter.drawPolygon(QPolygonF{tip, base + normal * size * 0.5, base - normal * size * 0.5});
}

// A zero vector stays zero, so two points in the same place cause no division by zero.
QPointF unit(QPointF vector) {
    const double length = std::hypot(vector.x(), vector.y());
    return length == 0 ? QPointF() : vector / length;
}

// Straight runs joined by quarter curves of `radius` (less where a run is
// short).
void roundedPolyline(QPainterPath& path, const std::vector<QPointF>& points, double radius) {
    // Only inner points get a curve. The path must already stand at points[0], as after moveTo()
    // in route(), and `points` must not be empty, because its last entry is read below.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const QPointF in = points[i] - points[i - 1];
        const QPointF out = points[i + 1] - points[i];
        // At most half of each adjoining run, so the curves at both ends of a run cannot overlap:
        // a run of 20 with radius 15 gives 10.
        const double r = std::min({radius, std::hypot(in.x(), in.y()) / 2,
                                   std::hypot(out.x(), out.y()) / 2});
        path.lineTo(points[i] - unit(in) * r);
        path.quadTo(points[i], points[i] + unit(out) * r);
    }
    path.lineTo(points.back());
}

}  // namespace

ArrowOverlay::ArrowOverlay(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the widgets below, although the overlay covers them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // The parent is used at once, so it must not be null. Its resize events keep the overlay at
    // full size.
    parent->installEventFilter(this);
}

void ArrowOverlay::addArrow(QWidget* from, QWidget* to, Entry entry, Area around, Area aim) {
    // The two area functions are kept and called anew for each route, so whatever they refer to
    // must live as long as the overlay.
    arrows_.push_back({from, to, entry, std::move(around), std::move(aim)});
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
                // Covering exactly the parent's rectangle makes parent and overlay coordinates the
                // same, which route() relies on when it maps the ends to the parent.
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
    // The base class lets the event through, so the watched widgets still handle it themselves.
    return QWidget::eventFilter(watched, event);
}

double ArrowOverlay::lineWidth() const {
    // Scales with the font: a height of 18 gives a line of 2 and a head of 10, and small fonts
    // stop at 1.5.
    return std::max(1.5, fontMetrics().height() / 9.0);
}

std::optional<ArrowOverlay::Route> ArrowOverlay::route(const Arrow& arrow) const {
    // The ends are QPointers and turn null when their widget is deleted, so such an arrow just
    // disappears.
    if (!arrow.from || !arrow.to || !arrow.from->isVisibleTo(parentWidget()) ||
        !arrow.to->isVisibleTo(parentWidget())) {
        return std::nullopt;
    }
    const double width = lineWidth();
    const double head = headSize();
    const QRect from(arrow.from->mapTo(parentWidget(), QPoint(0, 0)), arrow.from->size());
    const QRectF to = arrow.aim
                          ? arrow.aim()
                          : QRectF(arrow.to->mapTo(parentWidget(), QPoint(0, 0)), arrow.to->size());
    Route route;
    route.start = QPointF(from.right() + width * 2, from.center().y());
    route.path.moveTo(route.start);
    // An arrow from below without an obstacle to pass takes this branch too. Both control points
    // lie half the horizontal distance in, so the curve leaves and arrives level: from x 100 to
    // 200 both are at x 150.
    if (arrow.entry == Entry::FromLeft || !arrow.around) {
        route.tip = QPointF(to.left(), to.center().y());
        const double reach = (route.tip.x() - route.start.x()) * 0.5;
        const QPointF control1 = route.start + QPointF(reach, 0);
        const QPointF control2 = route.tip - QPointF(reach, 0);
        route.heading = route.tip - control2;
        // The line stops inside the head, so its round cap does not poke
        // through the tip.
        route.path.cubicTo(control1, control2, route.tip - unit(route.heading) * head * 0.8);
    } else {
        // Down beside the button (clear of the arrows above it), under the
        // obstacle, along it and up to just below the target.
        const QRectF around = arrow.around();
        route.tip = QPointF(to.center().x(), to.bottom() + width);
        // Two head lengths to the right, or the middle of the gap when that is nearer. With the
        // start at 100 and a head of 10 it turns at 120, but at 110 if the obstacle begins at 120.
        const double turnX =
            std::min(route.start.x() + head * 2, (route.start.x() + around.left()) / 2);
        // Clears both the obstacle and the arrow head: with an obstacle bottom of 300, a tip at
        // 250 and a head of 10 it is max(300, 260) + 12 = 312.
        const double belowY = std::max(around.bottom(), route.tip.y() + head) + head * 1.2;
        route.heading = QPointF(0, -1);
        roundedPolyline(route.path,
                        {route.start, QPointF(turnX, route.start.y()), QPointF(turnX, belowY),
                         QPointF(route.tip.x(), belowY), route.tip + QPointF(0, head * 0.8)},
                        head);
    }
    return route;
}

std::optional<QPointF> ArrowOverlay::tipOf(const QWidget* from) const {
    if (!drawing_) return std::nullopt;
    for (const Arrow& arrow : arrows_) {
        if (arrow.from != from) continue;
        // An arrow without a route is passed over, so a later one from the same widget can still
        // answer.
        if (const auto found = route(arrow)) return found->tip;
    }
    return std::nullopt;
}

void ArrowOverlay::paintEvent(QPaintEvent*) {
    if (!drawing_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = lineWidth();
    QColor colour = palette().color(QPalette::Highlight);
    colour.setAlpha(200);
    for (const Arrow& arrow : arrows_) {
        const auto found = route(arrow);
        if (!found) continue;
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(found->path);
        // The dot and the head are filled without an outline, which would make them larger than
        // their computed size. The next arrow sets its own pen and brush again.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(found->start, width * 1.6, width * 1.6);
        drawHead(painter, found->tip, found->heading, headSize());
    }
}

}  // namespace kalvo::editors
