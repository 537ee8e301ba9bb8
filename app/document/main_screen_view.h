#pragma once

#include <QSize>

#include "app/document/project_view.h"
#include "app/transfer/panel_commands.h"

class QWidget;

namespace kalvo {
class KorvoConversionPrompt;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::app {

struct AppServices;

// The main configuration screen in the program's windows: the project
// window's screen, and the screen pieces the panel commands show (pictures,
// descriptions, the "Incomplete data" notice, the log window).
ProjectViewFactory mainScreenViews(AppServices& services);
// The size a project window's screen asks for at its largest.
QSize largestProjectScreen(AppServices& services);
PanelCommandScreens mainScreenPanelScreens(UserInteraction& ui);

// The "Incomplete tag map" dialog for opening a project, over `*parent`
// (read when the question is put, so the main window may come later).
std::unique_ptr<KorvoConversionPrompt> mainScreenConversionPrompt(UserInteraction& ui,
                                                                   QWidget* const* parent);

}  // namespace kalvo::app
