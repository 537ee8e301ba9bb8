#pragma once

#include <QFont>
#include <QPainter>

class QPagedPaintDevice;
class QTextLayout;

namespace kalvo::report {

// A painter on a paged device that draws in a fixed unit of length (the
// report in hundredths, the address listing in thousandths of an inch), with
// the origin at the top left of the printable area and y growing downwards,
// whatever the device's resolution.
//
// Text goes through the canvas too. Qt rounds a font's size to whole pixels
// of the coordinate system it is drawn in; 9 points are 12.5 hundredths of
// an inch, which would print 4 % too large and break the column widths. So
// fonts are made in a finer unit (kTextScale per unit) where every size the
// printouts use is whole, and text is drawn and measured in that unit.
class ReportCanvas {
  public:
    // `unitsPerInch`: 100 for the report, 1000 for the address listing.
    ReportCanvas(QPagedPaintDevice& device, int unitsPerInch);

    // False when the painter could not start on the device.
    bool begin();
    void end();
    bool isActive() const { return painter_.isActive(); }
    QPainter& painter() { return painter_; }
    QPagedPaintDevice& device() const { return device_; }

    // The printable area in units (device size in millimetres, truncated).
    int width() const;
    int height() const;

    // Fonts and their measures (in units) for the text calls below.
    QFont font(qreal points, bool bold = false) const;
    qreal advance(const QFont& font, const QString& text) const;
    qreal ascent(const QFont& font) const;
    qreal descent(const QFont& font) const;
    qreal lineHeight(const QFont& font) const;

    // Text with the painter's pen, at a baseline point or aligned in a box.
    void drawText(const QFont& font, const QPointF& baseline, const QString& text);
    void drawText(const QFont& font, const QRectF& box, int flags, const QString& text);
    // A layout made with a font() of this canvas, its geometry in text units.
    void drawLayout(const QTextLayout& layout, const QPointF& topLeft);

  private:
    QPagedPaintDevice& device_;
    int unitsPerInch_;
    QPainter painter_;
};

// Text units per canvas unit: 9 and 12 points are whole at 600 per inch, 6
// points at 3000 per inch.
inline constexpr int kTextScale = 6;

}  // namespace kalvo::report
