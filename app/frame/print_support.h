#pragma once

class QPrinter;
class QWidget;

namespace kalvo {
class UserInteraction;
class TVyProject;
}  // namespace kalvo

namespace kalvo::app {

// File Print, Print Preview and Print Setup, through the documentation
// report when the program is built with it.
bool printingAvailable();
void printProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui);
void previewProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui);
void printSetup(QWidget* parent, QPrinter& printer);

}  // namespace kalvo::app
