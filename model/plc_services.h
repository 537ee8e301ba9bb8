#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/address_descriptor.h"

namespace kalvo {

// A PLC plug-in loaded for one project. The driver host implements it; the
// model only asks it to check addresses.
class PlcPlugin {
  public:
    virtual ~PlcPlugin() = default;

    // Empty text: true without asking the plug-in. Otherwise the plug-in
    // validates `text` into `descriptor` (plus the host's checks) and, unless
    // keepText, `text` becomes the plug-in's rebuilt form.
    virtual bool validateAndNormalise(AddressDescriptor& descriptor, std::string& text,
                                      std::int32_t access, std::int32_t valueKind,
                                      bool keepText) = 0;
    // Validates a stored text again; the text never changes, the descriptor
    // is replaced on success.
    virtual bool revalidate(AddressDescriptor& descriptor, const std::string& text,
                            std::int32_t valueKind) = 0;
    // Bytes of one encoded address of this PLC (0 when the plug-in is unusable).
    virtual std::int32_t encodedAddressLength() = 0;
};

struct InstalledPlc {
    std::string name;
    std::string path;
};

// What the model needs from the driver host.
class PlcServices {
  public:
    virtual ~PlcServices() = default;

    // The installed plug-in with these codes, after driver discovery has
    // finished; nothing when none is installed.
    virtual std::optional<InstalledPlc> findInstalled(std::uint8_t manufacturer,
                                                      std::uint8_t model) = 0;
    // Loads the plug-in at `path` for a project; null when there is none.
    virtual std::unique_ptr<PlcPlugin> load(const std::string& path) = 0;
};

}  // namespace kalvo
