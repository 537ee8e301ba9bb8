/*
 * Draws a see-through button that shows a tinted frame while it has the focus or is pressed, and
 * is otherwise invisible so that the picture beneath stays clear. Hovering moves the keyboard
 * focus here and leaving hands it to the neutral widget; the focus handlers then ask for the
 * repaint that shows or removes the frame.
 */
#include "panel_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace kalvo::editors {

CPanelButton::CPanelButton(const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent) {
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void CPanelButton::paintEvent(QPaintEvent*) {
    if (!isEnabled() || !(hasFocus() || isDown())) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor accent = palette().color(QPalette::Highlight);
    // The frame grows with the button: 200 pixels high gives a 5 pixel pen, and below 80 the
    // minimum of 2 holds.
    const double pen = std::max(2.0, height() / 40.0);
    // A stroke is centred on its path, so half a pen width is taken off each side to keep it
    // inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const double radius = std::min(frame.width(), frame.height()) * 0.08;
    QColor fill = accent;
    fill.setAlpha(isDown() ? 90 : 50);
    painter.setBrush(fill);
    painter.setPen(QPen(accent, pen));
    painter.drawRoundedRect(frame, radius, radius);
}

void CPanelButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    if (isEnabled()) setFocus(Qt::MouseFocusReason);
}

void CPanelButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    // Skipped when the focus has already moved elsewhere, so leaving does not steal it from
    // another field.
    if (hasFocus() && neutral_) neutral_->setFocus(Qt::MouseFocusReason);
}

void CPanelButton::keyPressEvent(QKeyEvent* event) {
    // Enter opens the part's editor as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CPanelButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    update();
}

void CPanelButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    update();
}

}  // namespace kalvo::editors
