/*
 * Loads the Dexmor library for a single question and passes the four codes on to its exported
 * function.
 */
#include "dexmor_compatibility.h"

#include "common/install_paths.h"
#include "common/user_interaction.h"
#include "dexmor/dexmor.h"
#include "host_texts.h"
#include "plugin_library.h"

namespace kalvo {

bool isConvertibleThroughDexmor(UserInteraction& ui, std::uint8_t mfgA, std::uint8_t modelA,
                                std::uint8_t mfgB, std::uint8_t modelB) {
    PluginLibrary dexmor(InstallPaths::dexmorLibraryPath());
    if (!dexmor.isLoaded()) {
        ui.showError(host_texts::dexmorNotLoaded(InstallPaths::dexmorLibraryFileName()));
        return false;
    }
    auto isConvertible = dexmor.function<IsConvertiblePLCFn>(DEXMOR_SYM_IS_CONVERTIBLE);
    // A library that loads but yields no such function answers no, without a message to the user.
    return isConvertible && isConvertible(mfgA, modelA, mfgB, modelB);
}

}  // namespace kalvo
