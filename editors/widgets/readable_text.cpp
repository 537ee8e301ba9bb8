/*
 * Works out how far a text colour can fade towards its background and still be readable, and puts
 * the result in a widget's palette. keepGreyedTextReadable hands pairs of text and background to
 * readableGrey, which tries mixed colours and measures them with contrastRatio. No state is kept
 * between calls.
 */
#include "readable_text.h"

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kalvo::editors {
namespace {

// Turns an sRGB component from 0 to 1 into linear light, which the weights in luminance() need.
double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

// The larger luminance goes on top, so the order of the arguments does not matter. The 0.05 keeps
// the divisor above zero for black: white and black give 1.05 / 0.05 = 21.
double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A text that already falls short of the limit comes back unchanged, as fading could not help it.
QColor readableGrey(const QColor& text, const QColor& background) {
    if (contrastRatio(text, background) < kReadableContrast) return text;
    // The further towards the background, the lower the contrast: take the
    // last step that keeps it.
    constexpr int kSteps = 64;
    QColor grey = text;
    for (int step = 1; step < kSteps; ++step) {
        // Step 16 is a quarter of the way; the last step is 63, so the background itself is not
        // tried.
        const QColor next = mixed(text, background, double(step) / kSteps);
        if (contrastRatio(next, background) < kReadableContrast) break;
        grey = next;
    }
    return grey;
}

// Starts from the Active text colour, not the Disabled one, so a second call does not fade the
// text further.
void keepGreyedTextReadable(QWidget* widget) {
    QPalette palette = widget->palette();
    const struct {
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    } pairs[] = {{QPalette::WindowText, QPalette::Window},
                 {QPalette::ButtonText, QPalette::Button},
                 {QPalette::Text, QPalette::Base}};
    for (const auto& pair : pairs) {
        palette.setColor(QPalette::Disabled, pair.text,
                         readableGrey(palette.color(QPalette::Active, pair.text),
                                      palette.color(QPalette::Disabled, pair.background)));
    }
    widget->setPalette(palette);
}

}  // namespace kalvo::editors
