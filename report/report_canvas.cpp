#include "report/report_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QTextLayout>

namespace kalvo::report {
namespace {

// The face every printout asks for; where it is missing, fontconfig's
// substitution picks the metric-compatible one (Liberation Sans), so the
// column widths and line breaks stay as designed.
constexpr char kFontFamily[] = "Arial";
constexpr double kMillimetresPerInch = 25.4;

// Draws in text units from here to the end of the scope.
class TextUnits {
  public:
    explicit TextUnits(QPainter& painter) : painter_(painter) {
        painter_.save();
        painter_.scale(1.0 / kTextScale, 1.0 / kTextScale);
    }
    ~TextUnits() { painter_.restore(); }
    TextUnits(const TextUnits&) = delete;
    TextUnits& operator=(const TextUnits&) = delete;

  private:
    QPainter& painter_;
};

}  // namespace

ReportCanvas::ReportCanvas(QPagedPaintDevice& device, int unitsPerInch)
    : device_(device), unitsPerInch_(unitsPerInch) {}

bool ReportCanvas::begin() {
    if (!painter_.begin(&device_)) return false;
    painter_.scale(device_.logicalDpiX() / static_cast<qreal>(unitsPerInch_),
                   device_.logicalDpiY() / static_cast<qreal>(unitsPerInch_));
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    return true;
}

void ReportCanvas::end() {
    if (painter_.isActive()) painter_.end();
}

int ReportCanvas::width() const {
    return static_cast<int>(device_.widthMM() * unitsPerInch_ / kMillimetresPerInch);
}

int ReportCanvas::height() const {
    return static_cast<int>(device_.heightMM() * unitsPerInch_ / kMillimetresPerInch);
}

QFont ReportCanvas::font(qreal points, bool bold) const {
    QFont font(kFontFamily);
    font.setStyleHint(QFont::SansSerif);
    // Qt sizes a font for the device's resolution; the painter then scales
    // it by device dots per text unit, so it is sized for one dot per unit.
    font.setPointSizeF(points * unitsPerInch_ * kTextScale / device_.logicalDpiY());
    font.setBold(bold);
    // Hinting snaps glyphs to a pixel grid, which we are not drawing on.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal ReportCanvas::advance(const QFont& font, const QString& text) const {
    return QFontMetricsF(font, &device_).horizontalAdvance(text) / kTextScale;
}

qreal ReportCanvas::ascent(const QFont& font) const {
    return QFontMetricsF(font, &device_).ascent() / kTextScale;
}

qreal ReportCanvas::descent(const QFont& font) const {
    return QFontMetricsF(font, &device_).descent() / kTextScale;
}

qreal ReportCanvas::lineHeight(const QFont& font) const {
    return QFontMetricsF(font, &device_).height() / kTextScale;
}

void ReportCanvas::drawText(const QFont& font, const QPointF& baseline, const QString& text) {
    TextUnits units(painter_);
    painter_.setFont(font);
    painter_.drawText(baseline * kTextScale, text);
}

void ReportCanvas::drawText(const QFont& font, const QRectF& box, int flags, const QString& text) {
    TextUnits units(painter_);
    painter_.setFont(font);
    painter_.drawText(QRectF(box.topLeft() * kTextScale, box.size() * kTextScale), flags, text);
}

void ReportCanvas::drawLayout(const QTextLayout& layout, const QPointF& topLeft) {
    TextUnits units(painter_);
    layout.draw(&painter_, topLeft * kTextScale);
}

}  // namespace kalvo::report
