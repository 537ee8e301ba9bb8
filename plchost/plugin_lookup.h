#pragma once

#include <cstdint>
#include <string>

namespace kalvo {

struct FoundPlugin {
    std::string name;  // display name; empty when none matched
    std::string path;  // plug-in file without the platform suffix; empty when none matched
};

// Looks through the plug-in folder again (not the catalog) for the first
// plug-in with these codes. Safe on any thread: it shares no state.
FoundPlugin findPluginByCodes(std::uint8_t mfgCode, std::uint8_t modelCode);
FoundPlugin findPluginByCodes(const std::string& pluginFolder, std::uint8_t mfgCode,
                              std::uint8_t modelCode);

}  // namespace kalvo
