/*
 * Turns a report or an address listing into a PDF that replaces its target only when complete.
 * Both public functions hand writePdf a callback that draws on the writer it has set up; writePdf
 * owns the file, the page layout and the commit. A callback that fails leaves its reason in the
 * caller's `error`.
 */
#include "report/pdf_output.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <functional>

#include "report/address_listing_printer.h"
#include "report/report_texts.h"

namespace kalvo::report {
namespace {

// Where a printer could not print either; the report's frame sits inside.
constexpr qreal kPaperMarginMillimetres = 10;

// Only the US imperial system selects Letter; the UK imperial and metric systems both get A4.
QPageSize localPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

// Both texts go into one arg() call, so a percent sign in the file name is not taken for a place
// marker.
std::string saveFailed(const QSaveFile& file) {
    return QString(report_texts::kPdfSaveFailed)
        .arg(file.fileName(), file.errorString())
        .toStdString();
}

// Opens the temporary file, lets `draw` fill a PDF writer on it, and renames
// the file over `path` once the writer has finished.
bool writePdf(const std::string& path, bool landscape, std::string& error,
              const std::function<bool(QPdfWriter&, std::string&)>& draw) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = saveFailed(file);
        return false;
    }
    {
        // The inner scope destroys the writer, which finishes the PDF, before commit() renames the
        // file.
        QPdfWriter writer(&file);
        writer.setTitle(report_texts::kPrintJobName);
        writer.setCreator(report_texts::kPrintJobName);
        // Set before `draw` runs, because the page size decides how the content is divided into
        // pages.
        writer.setPageLayout(
            QPageLayout(localPaper(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                        QMarginsF(kPaperMarginMillimetres, kPaperMarginMillimetres,
                                  kPaperMarginMillimetres, kPaperMarginMillimetres),
                        QPageLayout::Millimeter));
        if (!draw(writer, error)) {
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        error = saveFailed(file);
        return false;
    }
    return true;
}

}  // namespace

bool writeReportPdf(const TVyProject& project, const PdfReportOptions& options,
                    const std::string& path, std::string& error, int* pages) {
    return writePdf(path, options.landscape, error, [&](QPdfWriter& writer, std::string& why) {
        ReportBook book(project, writer, options.report);
        // Filled before printing, so the count is set even if print() then fails, but not if the
        // file could not be opened.
        if (pages) *pages = book.pageCount();
        if (!book.print()) {
            why = report_texts::kPrintPageError;
            return false;
        }
        return true;
    });
}

bool writeAddressListingPdf(const AddressListing& listing, const std::string& path,
                            std::string& error) {
    return writePdf(path, false, error, [&](QPdfWriter& writer, std::string& why) {
        AddressListingPrinter printer(writer);
        if (!printer.print(listing)) {
            why = printer.error();
            return false;
        }
        return true;
    });
}

}  // namespace kalvo::report
