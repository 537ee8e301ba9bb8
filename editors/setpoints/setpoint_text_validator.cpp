/*
 * Refuses control characters, characters above 0xFF and more marker characters than the loaded
 * text had. The limit is a count, so a text loaded with one marker may lose it and get it back,
 * but never hold two.
 */
#include "editors/setpoints/setpoint_text_validator.h"

namespace kalvo::editors {
namespace {

bool isMarker(QChar c) {
    return c.unicode() >= 0xFC && c.unicode() <= 0xFF;
}

int markerCount(const QString& text) {
    int count = 0;
    for (QChar c : text) count += isMarker(c) ? 1 : 0;
    return count;
}

}  // namespace

SetPointTextValidator::SetPointTextValidator(QObject* parent) : QValidator(parent) {}

// Must be called for each text loaded, or the previous text's allowance stays in force; before the
// first call it is 0.
void SetPointTextValidator::setLoadedText(const QString& text) {
    allowedMarkers_ = markerCount(text);
}

QValidator::State SetPointTextValidator::validate(QString& input, int&) const {
    for (QChar c : input) {
        if (c.unicode() > 0xFF || c.unicode() < 0x20) return Invalid;
    }
    return markerCount(input) > allowedMarkers_ ? Invalid : Acceptable;
}

}  // namespace kalvo::editors
