#pragma once

#include <memory>
#include <string>

namespace kalvo::help_window {

class HelpWindowViewer;
class PluginHelpRoute;

// The help of the desktop program, installed for as long as it lives: the
// help window as the program's HelpViewer (Help buttons, Help Topics, F1),
// showing the pages of `helpFolder`, and the plug-ins' Help buttons routed
// to the same window. Make one after the QApplication.
class HelpSystem {
  public:
    // Defaults: the install folder's help/ and its libDexmor.
    HelpSystem();
    HelpSystem(const std::string& helpFolder, const std::string& dexmorPath);
    ~HelpSystem();
    HelpSystem(const HelpSystem&) = delete;
    HelpSystem& operator=(const HelpSystem&) = delete;

    HelpWindowViewer& viewer() { return *viewer_; }
    bool routesPluginHelp() const;

  private:
    std::unique_ptr<HelpWindowViewer> viewer_;
    std::unique_ptr<PluginHelpRoute> pluginHelp_;
};

// The help folder of an install folder.
std::string installedHelpFolder();

}  // namespace kalvo::help_window
