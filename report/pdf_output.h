#pragma once

#include <string>

#include "report/report_book.h"

namespace kalvo {
class TVyProject;
}

namespace kalvo::report {

struct AddressListing;

// Writes PDF files the way a save does: into a temporary file beside the
// target, renamed over it only when complete, so a failure leaves the old
// file as it was. False with `error` set on failure. Need a QGuiApplication.

struct PdfReportOptions {
    ReportOptions report;
    bool landscape = false;
};

// The documentation report; `pages` gets the page count.
bool writeReportPdf(const TVyProject& project, const PdfReportOptions& options,
                    const std::string& path, std::string& error, int* pages = nullptr);

bool writeAddressListingPdf(const AddressListing& listing, const std::string& path,
                            std::string& error);

}  // namespace kalvo::report
