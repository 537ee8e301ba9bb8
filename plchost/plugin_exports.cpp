/*
 * Reads a plug-in's name and details into values the host can keep. Data from the plug-in is
 * bounded by a fixed size, so a text without a terminator cannot lead to reading past its buffer.
 */
#include "plugin_exports.h"

#include <cstring>

#include "plugin_library.h"

namespace kalvo {

std::string boundedText(const char* text, std::size_t capacity) {
    if (!text) return {};
    return std::string(text, strnlen(text, capacity));
}

std::string pluginDisplayName(const PluginLibrary& library) {
    return boundedText(static_cast<const char*>(library.resolve(PLC_SYM_NAME)), PLC_TEXT_SIZE);
}

PLC_DETAILS pluginDetails(const PluginLibrary& library) {
    PLC_DETAILS details;
    // Zeroed first, so a missing export, or a field the plug-in leaves unset, reads as 0 or empty
    // text.
    std::memset(&details, 0, sizeof details);
    if (auto fill = library.function<PlcDetailsFn>(PLC_SYM_DETAILS)) {
        fill(&details);
        // A plug-in that fills a text to the brim must not leave it unterminated.
        for (char* text : {details.displayName, details.driverImageName, details.mfgName,
                           details.modelName, details.protocolName, details.helpFileName}) {
            text[PLC_TEXT_SIZE - 1] = '\0';
        }
    }
    return details;
}

}  // namespace kalvo
