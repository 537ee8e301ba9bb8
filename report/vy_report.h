#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "report/cell_painter.h"
#include "report/report_columns.h"
#include "report/report_pagination.h"

namespace kalvo {
class TVyPanel;
class TVyProject;
}  // namespace kalvo

namespace kalvo::report {

class ReportCanvas;

// The documentation report of one panel: page 1 with the project's header
// data and the panel-level addresses, then the message table. Lays its pages
// out in hundredths of an inch on the canvas's device, so printer, preview
// and PDF get the same pages. The pagination is worked out once, before the
// first page is drawn, so a print that starts at a later page draws that
// page exactly as a full print would.
class TVyReport {
  public:
    // `panel` may be null (a project without panels: the header page only).
    // `colour` false prints everything black.
    TVyReport(const TVyProject& project, const TVyPanel* panel, QString documentTitle,
              ReportCanvas& canvas, bool colour);

    int pageCount();
    // Draws page `page` (1 = header page) on the canvas's current page and
    // numbers it `shownNumber`. False for a page beyond the last.
    bool printPage(int page, int shownNumber);

    // The message index each message page starts at (page 2 is index 0).
    const std::vector<int>& messagePageStarts();

  private:
    struct Row {
        std::vector<CellText> cells;
        int height;
        bool localItem;
    };

    void paginate();
    void drawFrame(int shownNumber);
    void drawMessagePage(int messagePage);
    void drawSectionHeading(const QRectF& box, bool localItems);
    void drawColumnHeadings(qreal top);
    void drawRow(const Row& row, qreal top, bool shaded);
    qreal headingBandHeight() const;
    // The room for a cell's text in `column`, one line high, at `top`.
    QRectF textBox(const ReportColumn& column, qreal top) const;

    const TVyProject& project_;
    const TVyPanel* panel_;
    QString documentTitle_;
    ReportCanvas& canvas_;
    bool colour_;
    bool landscape_;
    QRectF frame_;
    std::vector<ReportColumn> columns_;
    CellPainter cells_;
    std::vector<Row> rows_;
    std::vector<int> pageStarts_;
    bool paginated_ = false;
};

}  // namespace kalvo::report
