#pragma once

#include <future>
#include <string>

#include "driver_catalog.h"

namespace kalvo {

// Builds the driver catalog of a plug-in folder, on the calling thread.
DriverCatalog discoverDrivers(const std::string& pluginFolder);

// Runs discoverDrivers on a worker thread from construction on. catalog()
// waits for the worker; the catalog is never written after that, so readers
// need no lock.
class DriverDiscovery {
  public:
    explicit DriverDiscovery(std::string pluginFolder);
    ~DriverDiscovery();
    DriverDiscovery(const DriverDiscovery&) = delete;
    DriverDiscovery& operator=(const DriverDiscovery&) = delete;

    const DriverCatalog& catalog() const;

  private:
    std::shared_future<DriverCatalog> result_;
};

}  // namespace kalvo
