/*
 * Measures and draws cells made of text runs, coloured by data item or black when colour is off.
 * lineCount() decides between two ways: a cell that fits its width is drawn run by run on one
 * baseline, a wider one goes through QTextLayout, which wraps it. Both place lines at the fixed
 * line pitch and not at the font's own spacing, so callers can work out heights as lines times
 * pitch.
 */
#include "report/cell_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "report/report_canvas.h"

namespace kalvo::report {

QColor dataItemColour(int dataItem, bool colour) {
    if (!colour) return Qt::black;
    switch (dataItem) {
        case 1:
            return QColor(255, 0, 0);
        case 2:
            return QColor(0, 0, 255);
        case 3:
            // Full green is hard to read on white paper.
            return QColor(0, 128, 0);
        default:
            return Qt::black;
    }
}

CellPainter::CellPainter(ReportCanvas& canvas, const QFont& font, bool colour, qreal linePitch)
    : canvas_(canvas),
      font_(font),
      metrics_(font, &canvas.device()),
      colour_(colour),
      linePitch_(linePitch),
      ascent_(canvas.ascent(font)),
      lineHeight_(canvas.lineHeight(font)) {}

qreal CellPainter::textWidth(const CellText& cell) const {
    qreal width = 0;
    for (const TextRun& run : cell.runs) width += metrics_.horizontalAdvance(run.text);
    // The font metrics count in text units, kTextScale to one canvas unit.
    return width / kTextScale;
}

qreal CellPainter::slotOffset() const {
    // Half the spare room goes above the line; the result is negative when the font is taller than
    // the pitch.
    return (linePitch_ - lineHeight_) / 2;
}

// Lays the cell out in text units (see ReportCanvas).
void CellPainter::layOut(QTextLayout& layout, const CellText& cell, qreal width,
                         Qt::Alignment alignment) const {
    QList<QTextLayout::FormatRange> formats;
    // Ranges count characters across the joined runs: runs of 3 and 5 characters start at 0 and 3.
    int start = 0;
    for (const TextRun& run : cell.runs) {
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = static_cast<int>(run.text.size());
        range.format.setForeground(dataItemColour(run.dataItem, colour_));
        formats.append(range);
        start += range.length;
    }
    layout.setText(cell.plainText());
    layout.setFont(font_);
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(alignment);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int index = 0;; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // At least 1 unit, so that a box with no width left still gives the layout a positive
        // width.
        line.setLineWidth(std::max<qreal>(width, 1) * kTextScale);
        line.setPosition(QPointF(0, (index * linePitch_ + slotOffset()) * kTextScale));
    }
    layout.endLayout();
}

int CellPainter::lineCount(const CellText& cell, qreal width) const {
    // An empty cell counts as one line, and text that fits skips the cost of a layout.
    if (cell.runs.empty() || textWidth(cell) <= width) return 1;
    QTextLayout layout(QString(), font_, &canvas_.device());
    layOut(layout, cell, width);
    return std::max(layout.lineCount(), 1);
}

void CellPainter::draw(const CellText& cell, const QRectF& box, Qt::Alignment alignment) const {
    if (cell.runs.empty()) return;
    const int lines = lineCount(cell, box.width());
    // Centres the block of lines: 2 lines at a pitch of 120 in a box 280 high start 20 below its
    // top.
    const qreal top = box.top() + (box.height() - lines * linePitch_) / 2;
    QPainter& painter = canvas_.painter();
    if (lines == 1) {
        qreal x = box.left();
        if (alignment & Qt::AlignHCenter) x += (box.width() - textWidth(cell)) / 2;
        const qreal baseline = top + slotOffset() + ascent_;
        for (const TextRun& run : cell.runs) {
            painter.setPen(dataItemColour(run.dataItem, colour_));
            canvas_.drawText(font_, QPointF(x, baseline), run.text);
            x += metrics_.horizontalAdvance(run.text) / kTextScale;
        }
        return;
    }
    QTextLayout layout(QString(), font_, &canvas_.device());
    layOut(layout, cell, box.width(), alignment);
    painter.setPen(Qt::black);
    canvas_.drawLayout(layout, QPointF(box.left(), top));
}

}  // namespace kalvo::report
