/*
 * Ties the help viewer and the plug-in help route to one lifetime. The constructor registers the
 * viewer by raw pointer, so this object must live as long as help can be asked for.
 */
#include "app/help/help_system.h"

#include <QString>

#include "app/help/help_window_viewer.h"
#include "app/help/plugin_help_route.h"
#include "common/help_viewer.h"
#include "common/install_paths.h"

namespace kalvo::help_window {

std::string installedHelpFolder() {
    return InstallPaths::installDir() + "/help";
}

HelpSystem::HelpSystem() : HelpSystem(installedHelpFolder(), InstallPaths::dexmorLibraryPath()) {}

HelpSystem::HelpSystem(const std::string& helpFolder, const std::string& dexmorPath)
    : viewer_(std::make_unique<HelpWindowViewer>(QString::fromStdString(helpFolder))),
      pluginHelp_(std::make_unique<PluginHelpRoute>(dexmorPath)) {
    setHelpViewer(viewer_.get());
}

HelpSystem::~HelpSystem() {
    // The route goes first, so no plug-in request arrives while the viewer is being taken down.
    // The registration is cleared only if it is still ours; a viewer installed later stays.
    pluginHelp_.reset();
    if (helpViewer() == viewer_.get()) setHelpViewer(nullptr);
}

bool HelpSystem::routesPluginHelp() const {
    return pluginHelp_->isActive();
}

}  // namespace kalvo::help_window
