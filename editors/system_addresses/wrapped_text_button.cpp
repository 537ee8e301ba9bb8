/*
 * Draws a push button with a word-wrapped caption by splitting the work between style and widget:
 * the style paints the frame, the widget paints the text. textBounds() measures the tidied
 * caption, sizeHint() lets the style add its frame to that measure, and paintEvent() draws the
 * same string with the same flags, so measuring and painting follow the same wrapping rules.
 */
#include "editors/system_addresses/wrapped_text_button.h"

#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QStylePainter>
#include <algorithm>

namespace kalvo::editors {
namespace {

constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

}  // namespace

WrappedTextButton::WrappedTextButton(const QString& text, int wrapChars, QWidget* parent)
    : QPushButton(text, parent), wrapChars_(wrapChars) {}

QString WrappedTextButton::shownText() const {
    QStringList lines = text().split(QLatin1Char('\n'));
    // Tidied line by line because simplified() on the whole caption would turn its line breaks
    // into blanks too: "  Help  for\nPLC" becomes "Help for\nPLC".
    for (QString& line : lines) line = line.simplified();
    return lines.join(QLatin1Char('\n'));
}

QRect WrappedTextButton::textBounds() const {
    const QFontMetrics metrics = fontMetrics();
    int width = metrics.averageCharWidth() * wrapChars_;
    // A word longer than the wrap width widens the button rather than
    // breaking inside the word.
    for (const QString& word : shownText().split(QRegularExpression(QStringLiteral("\\s+")))) {
        width = std::max(width, metrics.horizontalAdvance(word));
    }
    // The height of 10000 is only room to wrap into; the result is the rectangle the text really
    // takes up.
    return metrics.boundingRect(QRect(0, 0, width, 10000), kTextFlags, shownText());
}

QSize WrappedTextButton::sizeHint() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize text = textBounds().size();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this);
}

QSize WrappedTextButton::minimumSizeHint() const {
    return sizeHint();
}

void WrappedTextButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Without this the style would draw the caption as well, unwrapped, beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(contents, kTextFlags, palette(), isEnabled(), shownText(),
                         QPalette::ButtonText);
}

}  // namespace kalvo::editors
