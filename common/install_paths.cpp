#include "install_paths.h"

#include <QFileInfo>
#include <QString>
#include <filesystem>
#include <mutex>

#include "settings_store.h"

namespace kalvo {
namespace {

std::mutex overrideMutex;
std::string overrideFolder;

constexpr char kSeparator = '/';
constexpr std::size_t kInstallDirMaxBytes = 256;

}  // namespace

void InstallPaths::setOverride(const std::string& folder) {
    std::lock_guard lock(overrideMutex);
    overrideFolder = folder;
    while (overrideFolder.size() > 1 && overrideFolder.back() == kSeparator) overrideFolder.pop_back();
}

std::string InstallPaths::installDir() {
    {
        std::lock_guard lock(overrideMutex);
        if (!overrideFolder.empty()) return overrideFolder;
    }
    // Read afresh every time: the installer may change it while we run.
    if (auto registered = MachineSettings().text("Install Dir"); registered && !registered->empty()) {
        return registered->substr(0, kInstallDirMaxBytes);
    }
    return executableDir();
}

std::string InstallPaths::pluginDir() { return installDir() + kSeparator + "dll" + kSeparator; }

std::string InstallPaths::pluginSuffix() {
#if defined(_WIN32)
    return ".dll";
#elif defined(__APPLE__)
    return ".dylib";
#else
    return ".so";
#endif
}

// temp.atr belongs in the install folder, where the plug-ins' dialogs are
// pointed at it; an install for every user of the machine is read-only to
// them, so each gets one of their own beside their settings instead.
std::string InstallPaths::temporaryAttributeFile() {
    const std::string folder = installDir();
    const QFileInfo info(QString::fromStdString(folder));
    if (!info.isDir() || info.isWritable()) return folder + kSeparator + "temp.atr";
    const std::string own = UserSettings().folder();
    std::error_code ignored;
    std::filesystem::create_directories(own, ignored);
    return own + kSeparator + "temp.atr";
}

std::string InstallPaths::driverImagePath(const std::string& imageName) {
    return installDir() + kSeparator + "driver" + kSeparator + imageName + ".plx";
}

std::string InstallPaths::dexmorLibraryFileName() {
#if defined(_WIN32)
    return "Dexmor.dll";
#elif defined(__APPLE__)
    return "libDexmor.dylib";
#else
    return "libDexmor.so";
#endif
}

std::string InstallPaths::dexmorLibraryPath() {
    return installDir() + kSeparator + dexmorLibraryFileName();
}

std::string InstallPaths::projectDir() { return installDir() + kSeparator + "Project"; }
std::string InstallPaths::firmwareDir() { return installDir() + kSeparator + "Firmware"; }

}  // namespace kalvo
