/*
 * Lays an address listing out on a paged device, row by row from top to bottom. print() turns the
 * listing into rows of texts and column widths, then sends three tables through printTable() to
 * printRow(), which measures a row, starts a page if needed and draws it. They share the position
 * y_: newPage() resets it and each printed row moves it down. When a page cannot start, fail()
 * stores the error and ends the canvas, and the false result is handed up to the caller of
 * print().
 */
#include "report/address_listing_printer.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <span>

#include "report/cell_painter.h"
#include "report/report_canvas.h"
#include "report/report_texts.h"

namespace kalvo::report {
namespace {

// Geometry of the listing, in thousandths of an inch.
constexpr int kUnitsPerInch = 1000;
constexpr int kMargin = 500;
constexpr int kBlockGap = 400;
constexpr int kGridWidth = 10;
constexpr int kLinePitch = 120;
constexpr int kCellPadding = 40;
constexpr qreal kTextPoints = 6;
const QColor kGridColour(192, 192, 192);

// Column shares in percent of the printable width: label and value of the
// first two blocks, the six columns of the table.
constexpr int kPairShares[] = {35, 65};
constexpr int kTableShares[] = {8, 24, 16, 18, 16, 18};

CellText cellText(const std::string& text) {
    if (text.empty()) return {};
    return CellText{{TextRun{QString::fromLatin1(text), 0}}};
}

std::vector<int> columnWidths(int total, std::span<const int> shares) {
    std::vector<int> widths;
    // Integer division rounds down, so the columns can end a few units short of the right margin
    // but not beyond it: of 7499 units, a share of 8 gets 599.
    for (int share : shares) widths.push_back(total * share / 100);
    return widths;
}

}  // namespace

AddressListingPrinter::AddressListingPrinter(QPagedPaintDevice& device)
    : canvas_(std::make_unique<ReportCanvas>(device, kUnitsPerInch)),
      text_(std::make_unique<CellPainter>(*canvas_, canvas_->font(kTextPoints), false, kLinePitch)),
      headingText_(std::make_unique<CellPainter>(*canvas_, canvas_->font(kTextPoints, true), false,
                                                 kLinePitch)) {}

// Defined here, where ReportCanvas and CellPainter are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
AddressListingPrinter::~AddressListingPrinter() = default;

bool AddressListingPrinter::fail() {
    error_ = report_texts::kPrintPageError;
    canvas_->end();
    return false;
}

bool AddressListingPrinter::newPage() {
    // The device already stands on its first page when printing begins, so only later pages ask
    // for a new one.
    if (pages_ > 0 && !canvas_->device().newPage()) return false;
    ++pages_;
    y_ = top_;
    return true;
}

bool AddressListingPrinter::print(const AddressListing& listing) {
    error_.clear();
    pages_ = 0;
    if (!canvas_->begin()) return fail();
    left_ = kMargin;
    right_ = canvas_->width() - kMargin;
    top_ = kMargin;
    bottom_ = canvas_->height() - kMargin;
    if (!newPage()) return fail();

    const int width = right_ - left_;
    const std::vector<int> pairWidths = columnWidths(width, kPairShares);
    std::vector<Row> header = {{report_texts::kProjectName, listing.projectName},
                               {report_texts::kProjectPlc, listing.plcName}};
    std::vector<Row> panelAddresses;
    for (const PanelAddress& item : listing.printedPanelAddresses) {
        panelAddresses.push_back({item.name, item.address});
    }
    const std::vector<int> tableWidths = columnWidths(width, kTableShares);
    const auto& headings = printedTableHeadings();
    const Row headingRow(headings.begin(), headings.end());
    std::vector<Row> rows;
    for (const AddressRow& row : listing.rows) rows.emplace_back(row.begin(), row.end());

    if (!printTable(pairWidths, nullptr, header)) return false;
    y_ += kBlockGap;
    if (!printTable(pairWidths, nullptr, panelAddresses)) return false;
    y_ += kBlockGap;
    if (!printTable(tableWidths, &headingRow, rows)) return false;
    canvas_->end();
    return true;
}

bool AddressListingPrinter::printTable(const std::vector<int>& widths, const Row* heading,
                                       const std::vector<Row>& rows) {
    if (heading && !printRow(widths, *heading, true, nullptr)) return false;
    for (const Row& row : rows) {
        if (!printRow(widths, row, false, heading)) return false;
    }
    return true;
}

int AddressListingPrinter::rowHeight(const std::vector<int>& widths,
                                     const std::vector<CellText>& cells,
                                     const CellPainter& painter) const {
    int lines = 1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // This width must match the padded box that printRow() draws into, or the lines counted
        // here would differ from those drawn.
        lines = std::max(lines, painter.lineCount(cells[i], widths[i] - 2 * kCellPadding));
    }
    // Two lines take 2 * 120 + 40 = 280 units.
    return lines * kLinePitch + kCellPadding;
}

bool AddressListingPrinter::printRow(const std::vector<int>& widths, const Row& cells, bool heading,
                                     const Row* repeatedHeading) {
    const CellPainter& painter = heading ? *headingText_ : *text_;
    std::vector<CellText> texts;
    for (const std::string& cell : cells) texts.push_back(cellText(cell));
    const int height = rowHeight(widths, texts, painter);
    // The y_ > top_ test keeps a row taller than the page from leaving an empty page behind. The
    // repeated heading is printed with no heading of its own, which ends the recursion.
    if (y_ + height > bottom_ && y_ > top_) {
        if (!newPage()) return fail();
        if (repeatedHeading && !printRow(widths, *repeatedHeading, true, nullptr)) return false;
    }
    QPainter& p = canvas_->painter();
    int x = left_;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QRectF box(x, y_, widths[i], height);
        painter.draw(texts[i], box.adjusted(kCellPadding, 0, -kCellPadding, 0));
        // draw() changes the painter's pen, so the grid pen is set again for each cell; with no
        // brush the box does not cover the text just drawn.
        p.setPen(QPen(kGridColour, kGridWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        x += widths[i];
    }
    y_ += height;
    return true;
}

}  // namespace kalvo::report
