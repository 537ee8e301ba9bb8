/*
 * Joins the reports of one or more panels into a single print job with continuous page numbers.
 * The constructor builds one report per panel on a shared canvas; print() then starts the painter,
 * maps each job page to its report and ends the painter again. The project and device must outlive
 * the book.
 */
#include "report/report_book.h"

#include <QPagedPaintDevice>
#include <algorithm>

#include "model/project.h"
#include "report/report_canvas.h"
#include "report/vy_report.h"

namespace kalvo::report {
namespace {

constexpr int kUnitsPerInch = 100;

}  // namespace

std::vector<const TVyPanel*> reportedPanels(const TVyProject& project, bool allPanels) {
    std::vector<const TVyPanel*> panels;
    for (const auto& panel : project.panels()) panels.push_back(panel.get());
    if (!allPanels) {
        // The guard matters: resize(1) on an empty list would add a null panel.
        if (panels.size() > 1) panels.resize(1);
        return panels;
    }
    // Panels on the same port keep their project order.
    std::stable_sort(panels.begin(), panels.end(),
                     [](const TVyPanel* a, const TVyPanel* b) { return a->port() < b->port(); });
    return panels;
}

ReportBook::ReportBook(const TVyProject& project, QPagedPaintDevice& device, ReportOptions options)
    : canvas_(std::make_unique<ReportCanvas>(device, kUnitsPerInch)) {
    auto panels = reportedPanels(project, options.allPanels);
    // A project without panels still has its header page.
    if (panels.empty()) panels.push_back(nullptr);
    for (const TVyPanel* panel : panels) {
        reports_.push_back(std::make_unique<TVyReport>(project, panel, options.documentTitle,
                                                       *canvas_, options.colour));
    }
}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete.
ReportBook::~ReportBook() = default;

int ReportBook::pageCount() {
    int pages = 0;
    for (auto& report : reports_) pages += report->pageCount();
    return pages;
}

std::pair<TVyReport*, int> ReportBook::locate(int page) {
    // With reports of 3 and 2 pages, job page 4 exceeds the first report, becomes 4 - 3 = 1 and is
    // page 1 of the second.
    for (auto& report : reports_) {
        const int pages = report->pageCount();
        if (page <= pages) return {report.get(), page};
        page -= pages;
    }
    return {nullptr, 0};
}

bool ReportBook::print(int from, int to) {
    const int last = pageCount();
    from = from > 0 ? from : 1;
    to = to > 0 ? std::min(to, last) : last;
    if (from > to) return true;
    if (!canvas_->begin()) return false;
    for (int page = from; page <= to; ++page) {
        // A device starts on its first page, so only the later ones need newPage().
        if (page > from && !canvas_->device().newPage()) {
            canvas_->end();
            return false;
        }
        auto [report, reportPage] = locate(page);
        report->printPage(reportPage, page);
    }
    canvas_->end();
    return true;
}

}  // namespace kalvo::report
