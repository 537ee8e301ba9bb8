#pragma once

#include <string>

class QPrinter;
class QWidget;

namespace kalvo {
class UserInteraction;
class TVyProject;
}  // namespace kalvo

namespace kalvo::app {

// File Print, Print Preview and Print Setup, through the documentation report.
// `title` is the document's file name as its window shows it.
void printProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                  const std::string& title);
void previewProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                    const std::string& title);
void printSetup(QWidget* parent, QPrinter& printer);

}  // namespace kalvo::app
