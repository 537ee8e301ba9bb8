/*
 * Answers the project model's questions about PLC plug-ins. A lookup goes to the driver catalog by
 * manufacturer and model code; loading wraps a plug-in manager in the model's own interface. The
 * wrapper only forwards calls, so the address rules and messages stay in the manager.
 */
#include "model_plc_services.h"

#include "driver_catalog.h"
#include "plc_manager.h"

namespace kalvo {
namespace {

class LoadedPlugin : public PlcPlugin {
  public:
    LoadedPlugin(const std::string& path, UserInteraction& ui) : manager_(path, ui) {}

    bool validateAndNormalise(AddressDescriptor& descriptor, std::string& text, std::int32_t access,
                              std::int32_t valueKind, bool keepText) override {
        return manager_.validateAndNormalise(descriptor, text, access, valueKind, keepText);
    }
    bool revalidate(AddressDescriptor& descriptor, const std::string& text,
                    std::int32_t valueKind) override {
        return manager_.revalidate(descriptor, text, valueKind);
    }
    std::int32_t encodedAddressLength() override { return manager_.details().encodedAddressLength; }

  private:
    // Held by value: the library is loaded when the wrapper is built and released when it is
    // destroyed.
    TVyPlcManager2 manager_;
};

}  // namespace

ModelPlcServices::ModelPlcServices(std::function<const DriverCatalog&()> catalog,
                                   UserInteraction& ui)
    : catalog_(std::move(catalog)), ui_(ui) {}

std::optional<InstalledPlc> ModelPlcServices::findInstalled(std::uint8_t manufacturer,
                                                            std::uint8_t model) {
    // The catalog is fetched at each lookup, not at construction, so the possible wait for
    // discovery falls here.
    const DriverEntry* entry = catalog_().find(manufacturer, model);
    if (!entry) return std::nullopt;
    return InstalledPlc{entry->name, entry->path};
}

std::unique_ptr<PlcPlugin> ModelPlcServices::load(const std::string& path) {
    return std::make_unique<LoadedPlugin>(path, ui_);
}

}  // namespace kalvo
