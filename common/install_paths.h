#pragma once

#include <string>

namespace kalvo {

// Where the program and its folders (dll/, driver/, Project/, Firmware/) live:
// an explicit override (kalvoctl --install-dir, tests), else the per-machine
// "Install Dir" value, else the folder the running program sits in.
class InstallPaths {
public:
    static void setOverride(const std::string& folder);
    static std::string installDir();

    static std::string pluginDir();  // ends with the separator
    static std::string pluginSuffix();  // ".so", ".dll", ".dylib"
    static std::string temporaryAttributeFile();
    static std::string driverImagePath(const std::string& imageName);
    static std::string dexmorLibraryPath();
    static std::string dexmorLibraryFileName();  // as messages name it
    static std::string projectDir();
    static std::string firmwareDir();
};

// The folder of the running executable (no trailing separator).
std::string executableDir();

}  // namespace kalvo
