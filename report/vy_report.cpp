/*
 * Lays out and draws a panel's report page by page on a canvas. The first request for a page
 * count, page starts or a page builds the cells of all messages, measures their wrapped height and
 * splits them into pages; the result is kept in rows_ and pageStarts_ and reused. printPage then
 * draws either the header page or a slice of those rows, and puts the frame and number on top.
 * Measuring and drawing share textBox, headingBandHeight and the geometry constants, and must keep
 * doing so, or rows would land elsewhere than the pagination assumed.
 */
#include "report/vy_report.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "model/panel.h"
#include "model/project.h"
#include "report/header_page.h"
#include "report/report_canvas.h"
#include "report/report_texts.h"

namespace kalvo::report {
namespace {

namespace texts = report_texts;

// Geometry of the report, in hundredths of an inch.
constexpr int kFrameMargin = 10;
constexpr int kBottomReserve = 20;  // the drawable height leaves this much unused
constexpr int kLinePitch = 20;
// Room between a cell's text and its column's edges: narrow columns ("R/W" in
// 4 % of an A4 page) need all their width, the message column gets a margin.
constexpr int kCellPadding = 2;
constexpr int kMessageCellPadding = 6;
constexpr int kSectionInset = 3;
constexpr int kSectionHeight = 28;
constexpr int kSectionTextMargin = 10;
constexpr int kHeadingGap = 6;
constexpr int kHeadingPadding = 6;
constexpr int kRuleGap = 10;
constexpr int kPageNumberBand = 20;
const QColor kShade(224, 224, 224);

}  // namespace

// Members are initialised in the order the class declares them, and columns_ reads landscape_, so
// landscape_ has to stay declared before it. Without a panel the columns of VyDuo stand in; they
// go unused, as there are no rows to draw.
TVyReport::TVyReport(const TVyProject& project, const TVyPanel* panel, QString documentTitle,
                     ReportCanvas& canvas, bool colour)
    : project_(project),
      panel_(panel),
      documentTitle_(std::move(documentTitle)),
      canvas_(canvas),
      colour_(colour),
      landscape_(canvas.device().pageLayout().orientation() == QPageLayout::Landscape),
      frame_(
          QPointF(kFrameMargin, kFrameMargin),
          QPointF(canvas.width() - kFrameMargin, canvas.height() - kBottomReserve - kFrameMargin)),
      columns_(reportColumns(panel ? panel->model() : panel_model::VyDuo, landscape_,
                             canvas.width() - 2 * kFrameMargin)),
      cells_(canvas, canvas.font(9), colour, kLinePitch) {}

// One header page plus the message pages; a null panel or one without messages gives 1.
int TVyReport::pageCount() {
    paginate();
    return 1 + static_cast<int>(pageStarts_.size());
}

const std::vector<int>& TVyReport::messagePageStarts() {
    paginate();
    return pageStarts_;
}

void TVyReport::paginate() {
    // The flag is set before the null check, so a report without a panel also counts as paginated,
    // with both lists left empty.
    if (paginated_) return;
    paginated_ = true;
    if (!panel_) return;
    std::vector<RowExtent> extents;
    rows_.reserve(panel_->messages().size());
    for (const TVyMessage& message : panel_->messages()) {
        Row row{{}, 0, !message.isPlcMessage()};
        int lines = 1;
        for (const ReportColumn& column : columns_) {
            row.cells.push_back(reportCell(column.content, message));
            // Only the width matters here, so any top will do. It has to be the width drawRow
            // uses, or the text could wrap into more lines than the row has room for.
            const qreal width = textBox(column, 0).width();
            lines = std::max(lines, cells_.lineCount(row.cells.back(), width));
        }
        // The cell with the most lines sets the height of the whole row: three lines at a pitch of
        // 20 make 60 units.
        row.height = lines * kLinePitch;
        extents.push_back({row.height, row.localItem});
        rows_.push_back(std::move(row));
    }
    // The same sum as in drawMessagePage: frame top 10, inset 3, section box 28 and gap 6 put the
    // column headings at 47. A change there has to be made here too.
    const qreal headingsTop = frame_.top() + kSectionInset + kSectionHeight + kHeadingGap;
    const TableRoom room{
        static_cast<int>(headingsTop + headingBandHeight() + kRuleGap),
        static_cast<int>(frame_.bottom() - kPageNumberBand),
        kSectionHeight + kHeadingGap,
    };
    pageStarts_ = report::paginate(extents, room);
}

// The pageCount call also runs the pagination, so pageStarts_ is filled before drawMessagePage
// indexes it. Page 2 is message page 0. The shown number plays no part in choosing the page, so a
// caller can number pages independently.
bool TVyReport::printPage(int page, int shownNumber) {
    if (page < 1 || page > pageCount()) return false;
    if (page == 1) {
        drawHeaderPage(canvas_, frame_, project_, panel_, documentTitle_);
    } else {
        drawMessagePage(page - 2);
    }
    // Last, so no shading covers it.
    drawFrame(shownNumber);
    return true;
}

void TVyReport::drawFrame(int shownNumber) {
    QPainter& painter = canvas_.painter();
    painter.setPen(QPen(Qt::black, 0));
    // Without this a brush left over from earlier drawing would fill the rectangle and cover the
    // page.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame_);
    const QRectF band(frame_.left(), frame_.bottom() - kPageNumberBand, frame_.width(),
                      kPageNumberBand);
    canvas_.drawText(canvas_.font(9), band, Qt::AlignCenter, QString::number(shownNumber));
}

// The padding comes off both sides: a data column 84 units wide leaves 80 for text, a message
// column of 288 leaves 276.
QRectF TVyReport::textBox(const ReportColumn& column, qreal top) const {
    const int padding =
        column.content == ColumnContent::Message ? kMessageCellPadding : kCellPadding;
    return QRectF(frame_.left() + column.left + padding, top, column.width - 2 * padding,
                  kLinePitch);
}

// The headings stand upright, so the text width of the longest one decides the height of the band,
// plus padding at both ends.
qreal TVyReport::headingBandHeight() const {
    const QFont font = canvas_.font(12, true);
    qreal longest = 0;
    for (const ReportColumn& column : columns_) {
        longest = std::max(longest, canvas_.advance(font, column.heading));
    }
    return longest + 2 * kHeadingPadding;
}

void TVyReport::drawMessagePage(int messagePage) {
    const int first = pageStarts_[messagePage];
    // The page ends where the next one starts; the last page runs to the end of the rows.
    const int end = messagePage + 1 < static_cast<int>(pageStarts_.size())
                        ? pageStarts_[messagePage + 1]
                        : static_cast<int>(rows_.size());
    const QRectF sectionBox(frame_.left() + kSectionInset, frame_.top() + kSectionInset,
                            frame_.width() - 2 * kSectionInset, kSectionHeight);
    drawSectionHeading(sectionBox, rows_[first].localItem);
    const qreal headingsTop = sectionBox.bottom() + kHeadingGap;
    drawColumnHeadings(headingsTop);

    qreal y = headingsTop + headingBandHeight() + kRuleGap;
    for (int index = first; index < end; ++index) {
        // The same condition as startsSection, skipped for the page's first row because the box at
        // the top already names its section. The height added below matches the sectionHeading
        // that the pagination reserved.
        if (index > first && rows_[index].localItem != rows_[index - 1].localItem) {
            drawSectionHeading(QRectF(sectionBox.left(), y, sectionBox.width(), kSectionHeight),
                               rows_[index].localItem);
            y += kSectionHeight + kHeadingGap;
        }
        // Rows count from the top of the page: the 2nd, 4th, ... are shaded.
        drawRow(rows_[index], y, (index - first) % 2 == 1);
        y += rows_[index].height;
    }
}

// Needs a panel, which holds because it is reached only for a page with rows, and rows come from a
// panel's messages.
void TVyReport::drawSectionHeading(const QRectF& box, bool localItems) {
    QPainter& painter = canvas_.painter();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(kShade);
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    const QFont font = canvas_.font(9, true);
    const QString system = project_.isMultiPanel()
                               ? QString(texts::kMultiplePanelSystem) + "    " +
                                     QString(texts::kSectionPort).arg(panel_->port())
                               : QString(texts::kSinglePanelSystem);
    const QRectF text = box.adjusted(kSectionTextMargin, 0, -kSectionTextMargin, 0);
    canvas_.drawText(font, text, Qt::AlignLeft | Qt::AlignVCenter, system);
    canvas_.drawText(font, text, Qt::AlignHCenter | Qt::AlignVCenter,
                     QString::fromLatin1(panel_->modelName()));
    canvas_.drawText(font, text, Qt::AlignRight | Qt::AlignVCenter,
                     localItems ? texts::kLocalMessages : texts::kPlcMessages);
}

void TVyReport::drawColumnHeadings(qreal top) {
    QPainter& painter = canvas_.painter();
    const QFont font = canvas_.font(12, true);
    // Distance from the column's centre line to the text baseline. With ascent 12 and descent 4 it
    // is 4, so the glyphs reach 8 units to either side of the centre.
    const qreal middle = (canvas_.ascent(font) - canvas_.descent(font)) / 2;
    const qreal bandBottom = top + headingBandHeight();
    for (const ReportColumn& column : columns_) {
        // The message column has an empty heading. For the others, save and restore keep the shift
        // and rotation of one heading from adding to the next.
        if (!*column.heading) continue;
        painter.save();
        // A quarter turn anticlockwise: the headings read from the bottom up,
        // each centred over its column.
        painter.translate(frame_.left() + column.left + column.width / 2.0,
                          bandBottom - kHeadingPadding);
        painter.rotate(-90);
        painter.setPen(dataItemColour(column.dataItem, colour_));
        canvas_.drawText(font, QPointF(0, middle), column.heading);
        painter.restore();
    }
    // This is also the y at which drawMessagePage places the first row, so the rule lies on that
    // row's top edge.
    const qreal rule = bandBottom + kRuleGap;
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(QPointF(frame_.left(), rule), QPointF(frame_.right(), rule));
}

void TVyReport::drawRow(const Row& row, qreal top, bool shaded) {
    QPainter& painter = canvas_.painter();
    // Shading stops at the right edge of the last column, which rounding can leave slightly inside
    // the frame.
    const qreal width = columns_.empty() ? 0 : columns_.back().left + columns_.back().width;
    if (shaded) painter.fillRect(QRectF(frame_.left(), top, width, row.height), kShade);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const ReportColumn& column = columns_[i];
        // Cells were added in the order of columns_, so index i means the same column in both. The
        // one-line box is stretched to the row's height to take wrapped text.
        QRectF box = textBox(column, top);
        box.setHeight(row.height);
        // Data sit under their centred headings; the message column reads
        // from the left.
        const bool message = column.content == ColumnContent::Message;
        cells_.draw(row.cells[i], box, message ? Qt::AlignLeft : Qt::AlignHCenter);
    }
}

}  // namespace kalvo::report
