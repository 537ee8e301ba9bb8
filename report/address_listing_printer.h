#pragma once

#include <memory>
#include <string>
#include <vector>

#include "report/address_listing.h"

class QPagedPaintDevice;

namespace kalvo::report {

class CellPainter;
class ReportCanvas;
struct CellText;

// Prints an address listing in three blocks (the project, the panel-level
// addresses, the table of message addresses) as grey-ruled tables in 6-point
// text, in thousandths of an inch with half-inch margins. A table that
// reaches the bottom margin goes on at the top of a new page, with its
// heading row repeated.
class AddressListingPrinter {
  public:
    explicit AddressListingPrinter(QPagedPaintDevice& device);
    ~AddressListingPrinter();
    AddressListingPrinter(const AddressListingPrinter&) = delete;
    AddressListingPrinter& operator=(const AddressListingPrinter&) = delete;

    // False when the job or a page could not start; error() tells.
    bool print(const AddressListing& listing);
    const std::string& error() const { return error_; }
    int pagesPrinted() const { return pages_; }

  private:
    using Row = std::vector<std::string>;

    // False (with the error kept) when a page could not start.
    bool printTable(const std::vector<int>& widths, const Row* heading,
                    const std::vector<Row>& rows);
    bool printRow(const std::vector<int>& widths, const Row& cells, bool heading,
                  const Row* repeatedHeading);
    int rowHeight(const std::vector<int>& widths, const std::vector<CellText>& cells,
                  const CellPainter& painter) const;
    bool newPage();
    bool fail();

    std::unique_ptr<ReportCanvas> canvas_;
    std::unique_ptr<CellPainter> text_;
    std::unique_ptr<CellPainter> headingText_;
    int left_ = 0;
    int right_ = 0;
    int top_ = 0;
    int bottom_ = 0;
    int y_ = 0;
    int pages_ = 0;
    std::string error_;
};

}  // namespace kalvo::report
