#pragma once

class QColor;
class QWidget;

namespace kalvo::editors {

// The contrast ratio of two colours as accessibility guidelines measure it,
// from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// The contrast that body text needs to be read comfortably.
inline constexpr double kReadableContrast = 4.5;

// The lightest grey between `text` and `background` that still reads at
// kReadableContrast: greyed out, but legible.
QColor readableGrey(const QColor& text, const QColor& background);

// Gives the greyed-out (disabled) texts of `widget` and its children that
// grey, so a step not yet begun or a button not yet usable can be read.
void keepGreyedTextReadable(QWidget* widget);

}  // namespace kalvo::editors
