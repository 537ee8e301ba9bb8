/*
 * Shows the multiplexer as a caption, a drawn box and a row of port labels, with a lead from each
 * socket to its label. The layout places the children, and an empty child widget reserves the
 * space for the drawing; paintEvent() reads their geometry back and paints on the parent beneath
 * them. refresh() passes the port table's state on to the labels.
 */
#include "port_area.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "main_screen_texts.h"
#include "model/port_table.h"
#include "port_static.h"

namespace kalvo::editors {

PortArea::PortArea(QWidget* parent)
    : QWidget(parent), caption_(new QLabel(main_screen_texts::kMultiplexerLabel, this)),
      drawingSpace_(new QWidget(this)) {
    setObjectName("portArea");
    setAccessibleName(main_screen_texts::kMultiplexerPictureName);
    caption_->setAlignment(Qt::AlignCenter);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    // Room for the drawn multiplexer and its leads.
    drawingSpace_->setFixedHeight(fontMetrics().lineSpacing() * 4);
    // The empty widget merely keeps space free, so mouse events go through it to the port area.
    drawingSpace_->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* row = new QHBoxLayout;
    row->setSpacing(fontMetrics().averageCharWidth() * 2);
    // Port numbers start at 1 and array slots at 0; port() does the same shift and throws for a
    // number out of range.
    for (int number = 1; number <= kMaxPanels; ++number) {
        ports_[std::size_t(number - 1)] = new CPortStatic(number, this);
        row->addWidget(port(number), 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(caption_);
    layout->addWidget(drawingSpace_);
    layout->addLayout(row);
}

void PortArea::refresh(const TVyPortTable& table) {
    for (int number = 1; number <= kMaxPanels; ++number) {
        port(number)->showPort(table.model(number), table.selectedPort() == number);
    }
    update();
}

QRect PortArea::multiplexerBox() const {
    const QRect space = drawingSpace_->geometry();
    // Multiplying before dividing keeps the integer result useful: a space 80 pixels high gives a
    // box of 44. The box takes three quarters of the width from the first label to the last and is
    // centred, hence the three eighths to the left.
    const int height = space.height() * 11 / 20;
    const int width = port(kMaxPanels)->geometry().right() - port(1)->geometry().left();
    return QRect(space.center().x() - width * 3 / 8, space.top() + 2, width * 3 / 4, height);
}

void PortArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = multiplexerBox();
    // Leads first, so the unit sits on top of them.
    painter.setPen(QPen(QColor(70, 74, 82), 2));
    for (int number = 1; number <= kMaxPanels; ++number) {
        const QRect label = port(number)->geometry();
        // Divides the box into equal cells and takes the middle of each. With five ports and a box
        // 300 wide the sockets sit at 30, 90, 150, 210 and 270 from its left edge.
        const int socketX = box.left() + box.width() * (2 * number - 1) / (2 * kMaxPanels);
        const QPoint from(socketX, box.bottom());
        const QPoint to(label.center().x(), label.top());
        // The lead runs down to half height, sideways, then down to the middle of its label.
        const int bend = (from.y() + to.y()) / 2;
        painter.drawPolyline(QPolygon{from, QPoint(from.x(), bend), QPoint(to.x(), bend), to});
    }
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, QColor(96, 101, 110));
    shade.setColorAt(1, QColor(58, 62, 70));
    painter.setPen(QPen(QColor(30, 32, 36), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(box, 4, 4);
    // One socket per port along the bottom edge.
    painter.setBrush(QColor(20, 20, 22));
    const int socket = std::max(4, box.height() / 4);
    for (int number = 1; number <= kMaxPanels; ++number) {
        // Must stay the same formula as for the leads, or they would no longer meet their sockets.
        const int x = box.left() + box.width() * (2 * number - 1) / (2 * kMaxPanels);
        painter.drawRect(QRect(x - socket, box.bottom() - socket - 2, socket * 2, socket));
    }
}

}  // namespace kalvo::editors
