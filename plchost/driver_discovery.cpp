/*
 * Scans the plug-in folder on a background thread and lists the files that load and give a display
 * name. The scan starts with the object, and catalog() blocks until it has finished.
 */
#include "driver_discovery.h"

#include "plugin_exports.h"
#include "plugin_folder.h"
#include "plugin_library.h"

namespace kalvo {

DriverCatalog discoverDrivers(const std::string& pluginFolder) {
    DriverCatalog catalog;
    for (const std::string& path : pluginFiles(pluginFolder)) {
        PluginLibrary library(path);
        if (!library.isLoaded()) continue;
        std::string name = pluginDisplayName(library);
        if (name.empty()) continue;  // not a driver
        const PLC_DETAILS details = pluginDetails(library);
        catalog.add({std::move(name), path, details.mfgCode, details.modelCode});
    }
    return catalog;
}

// The folder text moves into the task, so the thread does not depend on the caller's string.
DriverDiscovery::DriverDiscovery(std::string pluginFolder)
    : result_(std::async(std::launch::async, [folder = std::move(pluginFolder)] {
                  return discoverDrivers(folder);
              }).share()) {}

DriverDiscovery::~DriverDiscovery() {
    if (result_.valid()) result_.wait();
}

const DriverCatalog& DriverDiscovery::catalog() const {
    // An exception thrown during the scan surfaces here, on each call. The reference stays valid
    // while this object lives.
    return result_.get();
}

}  // namespace kalvo
