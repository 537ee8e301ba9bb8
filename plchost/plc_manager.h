#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/user_interaction.h"
#include "model/address_descriptor.h"
#include "model/project_plc.h"
#include "plcapi/plcapi.h"

namespace kalvo {

class UserInteraction;
class PluginLibrary;

// Calls the exports of one loaded plug-in, looking each up by name at the
// moment of the call. Does not own the library. Plug-in messages reach the
// user through the PluginMessageRouter; the host's own through `ui`.
class TVyPlcManager {
  public:
    TVyPlcManager(PluginLibrary* library, UserInteraction& ui);
    virtual ~TVyPlcManager() = default;
    TVyPlcManager(const TVyPlcManager&) = delete;
    TVyPlcManager& operator=(const TVyPlcManager&) = delete;

    bool isLoaded() const;

    // Empty text: true at once. Otherwise validate; on success, unless keepText,
    // the text becomes the plug-in's rebuild of the descriptor.
    bool validateAndNormalise(AddressDescriptor& descriptor, std::string& text, std::int32_t access,
                              std::int32_t dataType, bool keepText);
    // ValidatePlc plus the host's own screens (P001, Z007, T002). The plug-in
    // fills a fresh descriptor, which replaces `descriptor` only on success.
    bool validate(AddressDescriptor& descriptor, const std::string& text, std::int32_t access,
                  std::int32_t dataType);
    bool validateIfPresent(AddressDescriptor& descriptor, const std::string& text,
                           std::int32_t access, std::int32_t dataType);
    // The plug-in's canonical text of the descriptor; empty on failure.
    std::string rebuild(AddressDescriptor& descriptor);
    PLC_DETAILS details();
    std::string driverName();
    bool createDefaultAttributeFile(const std::string& path);
    // The plug-in's default attribute file, through the temporary file, into
    // plc.attributes. The temporary file is gone afterwards.
    bool defaultAttributes(TVyProjectPlc& plc);
    // Runs the plug-in's attribute dialog on plc.attributes; true when the
    // user changed them. `fromButton` runs the current-folder steps of the
    // main screen's button.
    bool settingsDialog(TVyProjectPlc& plc, bool fromButton = true);
    bool driverImagePath(std::string& path);
    // The settings an attribute file image holds, by the names the
    // plug-in's settings dialog gives them, in its order; empty when the
    // plug-in cannot describe them.
    std::vector<std::pair<std::string, std::string>> attributeSettings(
        const std::vector<std::uint8_t>& attributes);
    // Validates the stored text again (access 1, the record's data type)
    // without touching the text; on success the descriptor is replaced.
    bool revalidate(AddressDescriptor& descriptor, const std::string& text, std::int32_t dataType);

  protected:
    PluginLibrary* library_;
    UserInteraction& ui_;

  private:
    bool hostAccepts(const PLC_ADDRESS_INFO& info, std::int32_t access);
    // The host's own address messages, held back during a quiet check.
    void tell(const std::string& text, MessageIcon icon);
    bool runDialog(const std::string& path);
};

// Loads a plug-in for the duration of one operation and unloads it after. A
// failed load leaves isLoaded() false and every operation neutral.
class TVyPlcManager2 : public TVyPlcManager {
  public:
    TVyPlcManager2(const std::string& path, UserInteraction& ui);
    ~TVyPlcManager2() override;

  private:
    std::unique_ptr<PluginLibrary> owned_;
};

// The kind code ValidatePlc expects for a data item's data type.
std::int32_t validationKind(std::int32_t dataType);

}  // namespace kalvo
