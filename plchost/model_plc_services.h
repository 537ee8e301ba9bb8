#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/plc_services.h"

namespace kalvo {

class DriverCatalog;
class UserInteraction;

// The driver host as the project model sees it: plug-ins looked up in the
// catalog of driver discovery and loaded for a project, their messages shown
// through `ui`.
class ModelPlcServices : public PlcServices {
  public:
    // `catalog` waits for driver discovery to finish before it answers.
    ModelPlcServices(std::function<const DriverCatalog&()> catalog, UserInteraction& ui);

    std::optional<InstalledPlc> findInstalled(std::uint8_t manufacturer,
                                              std::uint8_t model) override;
    // Never null: a plug-in that cannot be loaded answers every validation
    // with the host's "procedure missing" message, as an installed one
    // without ValidatePlc would.
    std::unique_ptr<PlcPlugin> load(const std::string& path) override;

  private:
    std::function<const DriverCatalog&()> catalog_;
    UserInteraction& ui_;
};

}  // namespace kalvo
