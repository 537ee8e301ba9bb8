#pragma once

#include <memory>
#include <string>

namespace kalvo {

class PluginLibrary;
class UserInteraction;

// Sends every message of Dexmor and the plug-ins to a UserInteraction. Loads
// libDexmor from the install folder and keeps it loaded while routing, so the
// plug-ins (which link that same library) report through the handler installed
// here. Only one router should be active at a time: Dexmor has one handler.
class PluginMessageRouter {
  public:
    explicit PluginMessageRouter(UserInteraction& ui);
    // Loads the library from `dexmorPath` instead of the install folder.
    PluginMessageRouter(UserInteraction& ui, const std::string& dexmorPath);
    ~PluginMessageRouter();
    PluginMessageRouter(const PluginMessageRouter&) = delete;
    PluginMessageRouter& operator=(const PluginMessageRouter&) = delete;

    // False when libDexmor could not be loaded or lacks the setter; plug-in
    // messages then take Dexmor's default way (stderr).
    bool isActive() const { return active_; }

  private:
    static int forward(void* context, const char* text, unsigned style);

    UserInteraction& ui_;
    std::unique_ptr<PluginLibrary> dexmor_;
    bool active_ = false;
};

}  // namespace kalvo
