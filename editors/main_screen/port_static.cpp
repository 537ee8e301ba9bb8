/*
 * Draws one multiplexer port as a coloured label and turns user input into signals that carry the
 * port number. It changes nothing itself: selecting, deleting, choosing a type and opening the
 * menu are left to the receivers, and the new state comes back through showPort(), which sets
 * text, colours and accessible texts together.
 */
#include "port_static.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "main_screen_texts.h"

namespace kalvo::editors {
namespace {

const QColor kSelected(255, 255, 192);  // light yellow
const QColor kOccupied(152, 214, 140);  // green

}  // namespace

CPortStatic::CPortStatic(int port, QWidget* parent) : QAbstractButton(parent), port_(port) {
    setObjectName(QStringLiteral("port%1").arg(port));
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(main_screen_texts::kPortTip);
    connect(this, &QAbstractButton::clicked, this, [this] { emit selectRequested(port_); });
    // Gives the label its text and accessible name before the first refresh, as an empty,
    // unselected port.
    showPort(0, false);
}

void CPortStatic::showPort(PANEL_TYPE model, bool selected) {
    model_ = model;
    setText(QString::fromStdString(panelModelName(model)) +
            QString(main_screen_texts::kPortLabel).arg(port_));
    selected_ = selected;
    // Trimming drops line breaks at the ends, and those inside become spaces, so a screen reader
    // gets one line.
    setAccessibleName(text().trimmed().replace(u'\n', u' '));
    setAccessibleDescription(selected ? QString(main_screen_texts::kSelectedPort) : QString());
    update();
}

QColor CPortStatic::background() const {
    // Selection is tested first, so a selected port that holds a panel is yellow, not green.
    if (selected_) return kSelected;
    if (model_ != 0) return kOccupied;
    return palette().color(QPalette::Button);
}

QSize CPortStatic::sizeHint() const {
    const QFontMetrics metrics(font());
    // Measured on fixed sample texts rather than the current one, so the row does not shift when a
    // port gets another model. The height allows for two lines.
    const int width = std::max(metrics.horizontalAdvance(QStringLiteral("VyDuoP")),
                               metrics.horizontalAdvance(QStringLiteral("Port5")));
    return QSize(width + 3 * metrics.averageCharWidth(), metrics.lineSpacing() * 2 + 14);
}

void CPortStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for half of the wider 2 pixel pen, so the selected outline is not
    // clipped.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setBrush(background());
    painter.setPen(QPen(palette().color(QPalette::Mid), selected_ ? 2.0 : 1.0));
    painter.drawRoundedRect(box, 4, 4);
    // Dark text on the light colours whatever the palette says.
    painter.setPen(model_ != 0 || selected_ ? QColor(20, 20, 20)
                                              : palette().color(QPalette::ButtonText));
    painter.drawText(box, Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CPortStatic::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Delete:
            // Sent for an empty port too; the receiver has to deal with that case.
            emit deleteRequested(port_);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit selectRequested(port_);
            return;
        default:
            QAbstractButton::keyPressEvent(event);
    }
}

void CPortStatic::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The first click of the pair has already sent selectRequested. The base class is left
        // out, so the second press does not count as another click.
        emit panelTypeRequested(port_);
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

void CPortStatic::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened by key has no useful pointer position, so the middle of the port is used.
    const QPoint where = event->reason() == QContextMenuEvent::Keyboard
                             ? mapToGlobal(rect().center())
                             : event->globalPos();
    emit menuRequested(port_, where);
}

}  // namespace kalvo::editors
