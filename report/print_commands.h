#pragma once

class QPrinter;
class QWidget;

namespace kalvo {
class TVyPanel;
class TVyProject;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::report {

// The printing commands of the windows. `printer` is the program's one printer
// setup (Print Setup changes it, the next print uses it). Failures are shown
// through `ui`.

// File Print: the platform's print dialog (with "All panels" for a
// multi-panel project), then the documentation report.
void printProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui);
// File Print Preview: the report in a preview window with paging and zoom.
void previewProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui);
// File Print Setup: page and printer setup.
void pageSetup(QWidget* parent, QPrinter& printer);
// View PLC addresses' Print button: the print dialog, then the address listing.
void printAddressListing(QWidget* parent, const TVyProject& project, const TVyPanel& panel,
                         UserInteraction& ui);

}  // namespace kalvo::report
