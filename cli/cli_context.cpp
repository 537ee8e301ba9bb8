/*
 * Makes the message router and the driver discovery behind the commands, and hands out the
 * discovery's catalog.
 */
#include "cli_context.h"

#include "common/install_paths.h"
#include "plchost/driver_discovery.h"
#include "plchost/plugin_message_router.h"

namespace kalvo::cli {

CliContext::CliContext(GlobalOptions options, UserInteraction& ui, std::FILE* out)
    : options_(std::move(options)), ui_(ui), out_(out) {
    // Must come before pluginDir() is asked for below, so that the override is already in place
    // when discovery starts.
    if (options_.installDir) InstallPaths::setOverride(*options_.installDir);
    router_ = std::make_unique<PluginMessageRouter>(ui_);
    discovery_ = std::make_unique<DriverDiscovery>(InstallPaths::pluginDir());
}

// Defined here because the header only forward-declares the types its unique_ptrs delete.
CliContext::~CliContext() = default;

const DriverCatalog& CliContext::catalog() const {
    return discovery_->catalog();
}

}  // namespace kalvo::cli
