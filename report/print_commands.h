#pragma once

#include <string>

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

// `documentTitle` is the file name as the window title shows it; the report
// prints it as "FileName :" (empty: the project's own file name).

// File Print: the platform's print dialog (with "All panels" for a
// multi-panel project), then the documentation report.
void printProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                  const std::string& documentTitle = {});
// File Print Preview: the report in a preview window with paging and zoom
// (and "All panels" for a multi-panel project).
void previewProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                    const std::string& documentTitle = {});
// File Print Setup: page and printer setup.
void pageSetup(QWidget* parent, QPrinter& printer);
// View PLC addresses' Print button: the print dialog, then the address listing.
void printAddressListing(QWidget* parent, const TVyProject& project, const TVyPanel& panel,
                         UserInteraction& ui);
// The same on a given printer (its setup, or a PDF file).
void printAddressListing(QWidget* parent, const TVyProject& project, const TVyPanel& panel,
                         QPrinter& printer, UserInteraction& ui);

}  // namespace kalvo::report
