/*
 * Passes print, preview and page setup straight on to the report module with the arguments
 * unchanged; the printer goes by reference, so the caller owns it and keeps it alive during the
 * call.
 */
#include "app/frame/print_support.h"

#include "report/print_commands.h"

namespace kalvo::app {

void printProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                  const std::string& title) {
    report::printProject(parent, project, printer, ui, title);
}

void previewProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                    const std::string& title) {
    report::previewProject(parent, project, printer, ui, title);
}

void printSetup(QWidget* parent, QPrinter& printer) {
    report::pageSetup(parent, printer);
}

}  // namespace kalvo::app
