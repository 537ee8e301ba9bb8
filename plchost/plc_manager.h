#pragma once

#include <cstdint>
#include <string>

#include "model/address_descriptor.h"
#include "model/project_plc.h"
#include "plcapi/plcapi.h"

namespace kalvo {

class UserInteraction;
class PluginLibrary;

// Calls the exports of one loaded plug-in, looking each up by name at the
// moment of the call. Does not own the library.
class TVyPlcManager {
public:
    TVyPlcManager(PluginLibrary* library, UserInteraction& ui);
    virtual ~TVyPlcManager() = default;

    bool isLoaded() const;

    // Empty text: true at once. Otherwise validate; on success, unless keepText,
    // the text becomes the plug-in's rebuild of the descriptor.
    bool validateAndNormalise(AddressDescriptor& descriptor, std::string& text,
                              std::int32_t access, std::int32_t dataType, bool keepText);
    // ValidatePlc plus the host's own screens (P001, Z007, T002).
    bool validate(AddressDescriptor& descriptor, const std::string& text, std::int32_t access,
                  std::int32_t dataType);
    bool validateIfPresent(AddressDescriptor& descriptor, const std::string& text,
                           std::int32_t access, std::int32_t dataType);
    std::string rebuild(AddressDescriptor& descriptor);
    PLC_DETAILS details();
    std::string driverName();
    bool createDefaultAttributeFile(const std::string& path);
    bool defaultAttributes(TVyProjectPlc& plc);
    // True when the user changed the attributes; `fromButton` runs the
    // current-folder steps of the main screen's button.
    bool settingsDialog(TVyProjectPlc& plc, bool fromButton = true);
    bool driverImagePath(std::string& path);
    // Validates the stored text again (access 1, the record's data type)
    // without touching the text; on success the descriptor is replaced.
    bool revalidate(AddressDescriptor& descriptor, const std::string& text, std::int32_t dataType);

protected:
    PluginLibrary* library_;
    UserInteraction& ui_;
};

// Loads a plug-in for the duration of one operation and unloads it after.
class TVyPlcManager2 : public TVyPlcManager {
public:
    TVyPlcManager2(const std::string& path, UserInteraction& ui);
    ~TVyPlcManager2() override;
    TVyPlcManager2(const TVyPlcManager2&) = delete;
    TVyPlcManager2& operator=(const TVyPlcManager2&) = delete;

private:
    PluginLibrary* owned_;
};

}  // namespace kalvo
