#include "app/frame/print_support.h"

#ifdef KALVO_HAVE_REPORT
#include "report/print_commands.h"
#endif

namespace kalvo::app {

#ifdef KALVO_HAVE_REPORT

bool printingAvailable() { return true; }

void printProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                  const std::string& title) {
    report::printProject(parent, project, printer, ui, title);
}

void previewProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                    const std::string& title) {
    report::previewProject(parent, project, printer, ui, title);
}

void printSetup(QWidget* parent, QPrinter& printer) { report::pageSetup(parent, printer); }

#else

// Without the report the entries are disabled and say why; these are never
// reached.
bool printingAvailable() { return false; }
void printProject(QWidget*, TVyProject&, QPrinter&, UserInteraction&, const std::string&) {}
void previewProject(QWidget*, TVyProject&, QPrinter&, UserInteraction&, const std::string&) {}
void printSetup(QWidget*, QPrinter&) {}

#endif

}  // namespace kalvo::app
