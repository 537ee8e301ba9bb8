#pragma once

#include <QString>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace kalvo {
class TVyPanel;
class TVyProject;
}  // namespace kalvo

namespace kalvo::report {

class ReportCanvas;
class TVyReport;

// Which panels a print documents and how.
struct ReportOptions {
    QString documentTitle;   // the file name as the window title shows it
    bool allPanels = false;  // one report per panel, in port order; else the first panel
    bool colour = true;
};

// The panels a report documents: the project's first panel, or with
// `allPanels` every panel in port order.
std::vector<const TVyPanel*> reportedPanels(const TVyProject& project, bool allPanels);

// One print job of the documentation: the report of each panel, one after
// the other, numbered through. Draws on a device whose painter it starts.
class ReportBook {
  public:
    ReportBook(const TVyProject& project, QPagedPaintDevice& device, ReportOptions options);
    ~ReportBook();
    ReportBook(const ReportBook&) = delete;
    ReportBook& operator=(const ReportBook&) = delete;

    int pageCount();
    // Prints pages `from` to `to` (1-based, inclusive; 0 for either end means
    // the first or last page). A range that starts beyond the last page prints
    // nothing. False when the device could not start or take a new page.
    bool print(int from = 0, int to = 0);

  private:
    // The report and its own page number for page `page` of the job.
    std::pair<TVyReport*, int> locate(int page);

    std::unique_ptr<ReportCanvas> canvas_;
    std::vector<std::unique_ptr<TVyReport>> reports_;
};

}  // namespace kalvo::report
