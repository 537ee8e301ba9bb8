#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace kalvo {
class DriverCatalog;
class DriverDiscovery;
class PluginMessageRouter;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::cli {

struct GlobalOptions {
    std::optional<std::string> installDir;
    std::optional<int> baud;
    bool yes = false;
    bool quiet = false;
};

// What every command gets: the options before the command name, the message
// seam (stderr), stdout, and the installed drivers. Driver discovery starts
// when the context is made and catalog() waits for it.
class CliContext {
  public:
    CliContext(GlobalOptions options, UserInteraction& ui, std::FILE* out = stdout);
    ~CliContext();
    CliContext(const CliContext&) = delete;
    CliContext& operator=(const CliContext&) = delete;

    const GlobalOptions& options() const { return options_; }
    UserInteraction& ui() { return ui_; }
    std::FILE* out() { return out_; }
    const DriverCatalog& catalog() const;

  private:
    GlobalOptions options_;
    UserInteraction& ui_;
    std::FILE* out_;
    std::unique_ptr<PluginMessageRouter> router_;
    std::unique_ptr<DriverDiscovery> discovery_;
};

}  // namespace kalvo::cli
