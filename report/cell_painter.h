#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>

#include "report/report_cells.h"

class QTextLayout;

namespace kalvo::report {

class ReportCanvas;

// Breaks cell texts into lines that fit their column and draws them, one line
// every `linePitch` units, markers in their data item's colour (black when
// `colour` is off). Cells that fit on one line skip the text layout engine:
// most do, and a full report has tens of thousands of cells.
class CellPainter {
  public:
    CellPainter(ReportCanvas& canvas, const QFont& font, bool colour, qreal linePitch);

    // How many lines `cell` needs when its text may take `width` units.
    int lineCount(const CellText& cell, qreal width) const;
    // Draws `cell` within `box` (the room for its text, without the column's
    // padding), its lines centred vertically and aligned as `alignment` says
    // (Qt::AlignLeft or Qt::AlignHCenter).
    void draw(const CellText& cell, const QRectF& box,
              Qt::Alignment alignment = Qt::AlignLeft) const;

  private:
    qreal textWidth(const CellText& cell) const;
    void layOut(QTextLayout& layout, const CellText& cell, qreal width,
                Qt::Alignment alignment = Qt::AlignLeft) const;
    qreal slotOffset() const;

    ReportCanvas& canvas_;
    QFont font_;
    QFontMetricsF metrics_;  // in text units
    bool colour_;
    qreal linePitch_;
    qreal ascent_;
    qreal lineHeight_;
};

// The colour of markers of data item 1..3; black for 0 or on a black-only device.
QColor dataItemColour(int dataItem, bool colour);

}  // namespace kalvo::report
