#pragma once

#include <memory>
#include <string>

namespace kalvo {
class PluginLibrary;
}

namespace kalvo::help_window {

// Sends the plug-ins' Help buttons to the program's help: while it lives,
// a plug-in that asks for "abPlcs.hlp" at topic 0x30045 gets our page
// "abPlcs.html#topic-30045" in the installed HelpViewer. Loads libDexmor
// (whose handler the plug-ins call) and keeps it loaded while routing.
class PluginHelpRoute {
  public:
    explicit PluginHelpRoute(const std::string& dexmorPath);
    ~PluginHelpRoute();
    PluginHelpRoute(const PluginHelpRoute&) = delete;
    PluginHelpRoute& operator=(const PluginHelpRoute&) = delete;

    // False when libDexmor could not be loaded or lacks the setter; the
    // plug-ins then open their help files themselves.
    bool isActive() const { return active_; }

  private:
    std::unique_ptr<PluginLibrary> dexmor_;
    bool active_ = false;
};

}  // namespace kalvo::help_window
