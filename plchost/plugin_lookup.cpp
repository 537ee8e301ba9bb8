/*
 * Finds a plug-in by its two codes, loading the folder's files in turn until one reports both.
 */
#include "plugin_lookup.h"

#include "common/install_paths.h"
#include "plugin_exports.h"
#include "plugin_folder.h"
#include "plugin_library.h"

namespace kalvo {

FoundPlugin findPluginByCodes(std::uint8_t mfgCode, std::uint8_t modelCode) {
    return findPluginByCodes(InstallPaths::pluginDir(), mfgCode, modelCode);
}

FoundPlugin findPluginByCodes(const std::string& pluginFolder, std::uint8_t mfgCode,
                              std::uint8_t modelCode) {
    for (const std::string& file : pluginFiles(pluginFolder)) {
        const std::string path = withoutPluginSuffix(file);
        PluginLibrary library(path);
        if (!library.isLoaded()) continue;
        const PLC_DETAILS details = pluginDetails(library);
        if (details.mfgCode == mfgCode && details.modelCode == modelCode) {
            // Both strings are built before `library` is released on return, so the result stays
            // usable after the plug-in leaves memory.
            return {details.displayName, path};
        }
    }
    return {};
}

}  // namespace kalvo
