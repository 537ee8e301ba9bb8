/*
 * Draws a push button whose caption wraps over several lines. The style paints the button with its
 * text emptied, then the caption is drawn on top. The size hint measures the same collapsed
 * caption with the same flags, so its height follows the lines that get painted.
 */
#include "editors/messages/wrapped_text_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kalvo::editors {

WrappedTextButton::WrappedTextButton(const QString& text, int widthInCharacters, QWidget* parent)
    : QPushButton(text, parent), widthInCharacters_(widthInCharacters) {}

// The caption's runs of blanks only placed words on the narrow button; drawn
// here the words wrap by themselves.
QString WrappedTextButton::shownText() const {
    return text().simplified();
}

QRect WrappedTextButton::textArea(const QRect& within) const {
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    return within.adjusted(margin, margin / 2, -margin, -margin / 2);
}

QSize WrappedTextButton::sizeHint() const {
    const QFontMetrics metrics(font());
    const int width = metrics.averageCharWidth() * widthInCharacters_;
    // The height of 10000 only leaves room for wrapping; the result holds the height the lines
    // really take.
    const QRect text = metrics.boundingRect(QRect(0, 0, width, 10000),
                                            Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                            shownText());
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    // A word wider than the wrap width sticks out of it, so the larger width counts.
    return {std::max(width, text.width()) + 2 * margin + 4, text.height() + margin + 8};
}

void WrappedTextButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the caption left in, the style would draw it too, beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    painter.drawText(textArea(rect()), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     shownText());
}

}  // namespace kalvo::editors
