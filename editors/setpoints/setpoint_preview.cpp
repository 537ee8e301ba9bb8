/*
 * Draws one set-point message as the panel's display would show it. showMessage() replaces the
 * stored content and requests a repaint, and paintEvent() draws that content over the whole
 * widget. The size hints derive the height from the width, so the display keeps its proportions.
 */
#include "editors/setpoints/setpoint_preview.h"

#include <QPainter>

#include "editors/setpoints/setpoint_message.h"
#include "editors/setpoints/setpoint_texts.h"
#include "model/panel_catalog.h"

namespace kalvo::editors {

using namespace setpoint;

SetPointPreview::SetPointPreview(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QString::fromLatin1(setpoint_text::kPreviewName));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // One empty line, so painting before the first showMessage() already finds a line.
    content_.lines = {std::string()};
}

void SetPointPreview::showMessage(const std::string& text, const QString& value) {
    content_.lines = {text};
    content_.setPointValue = value;
    // A screen reader hears what the panel would show.
    setAccessibleDescription(widgetText(text) + QLatin1Char(' ') + value);
    update();
}

QSize SetPointPreview::sizeHint() const {
    // Width follows the font: with an average character of 7 pixels the hint is 238 wide and the
    // minimum 154.
    const int width = fontMetrics().averageCharWidth() * 34;
    return {width, heightForWidth(width)};
}

QSize SetPointPreview::minimumSizeHint() const {
    const int width = fontMetrics().averageCharWidth() * 22;
    return {width, heightForWidth(width)};
}

int SetPointPreview::heightForWidth(int width) const {
    // The aspect is width over height, and the result is cut to whole pixels.
    return int(width / displayAspect(panel_model::VySP));
}

void SetPointPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintDisplay(painter, QRectF(rect()), panel_model::VySP, content_);
}

}  // namespace kalvo::editors
