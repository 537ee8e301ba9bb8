/*
 * Builds the host messages that carry values; each function returns a finished string and leaves
 * showing it to the caller. Codes are printed in decimal, so 34 appears as "34".
 */
#include "host_texts.h"

namespace kalvo::host_texts {

std::string dexmorNotLoaded(const std::string& libraryFileName) {
    return "Error P002: Unable to load library : " + libraryFileName;
}

std::string pluginNotLoaded(const std::string& pathWithoutSuffix, const std::string& suffix) {
    return "Error P003: Unable to load " + pathWithoutSuffix + suffix + ".  ";
}

std::string pluginNotInstalled(int mfgCode, int modelCode) {
    return "Error P007: PLC dll for this PLC (Manufacturer ID : " + std::to_string(mfgCode) +
           ", Model ID : " + std::to_string(modelCode) + ")\nnot found in this system";
}

}  // namespace kalvo::host_texts
