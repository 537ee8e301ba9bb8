#pragma once

// Every text the driver host shows, in one place.

#include <cstdint>
#include <string>

namespace kalvo::host_texts {

inline constexpr const char* kValidateMissing =
    "Error P001: Load dll Procedure failed\nUnable to validate PLC address\n\n"
    "Possible reason: Unable to locate correct PLC DLL.";
inline constexpr const char* kDiscreteNotAllowed =
    "Error Z007: Discrete addresses are not allowed here.";
inline constexpr const char* kInvalidAccessType = "Error T002: Invalid Access Type";

// "Error P002: Unable to load library : %s" with the library's file name.
std::string dexmorNotLoaded(const std::string& libraryFileName);
// "Error P003: Unable to load %s.dll.  " with the plug-in path, named with
// this platform's suffix.
std::string pluginNotLoaded(const std::string& pathWithoutSuffix, const std::string& suffix);
// "Error P007: ..." for a PLC whose plug-in is not installed.
std::string pluginNotInstalled(int mfgCode, int modelCode);

}  // namespace kalvo::host_texts
