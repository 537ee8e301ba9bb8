#include "plugin_library.h"

#include <QLibrary>
#include <map>
#include <memory>
#include <mutex>

#include "common/file_identity.h"
#include "common/install_paths.h"

namespace kalvo {

std::string withPluginSuffix(const std::string& path) {
    const std::string suffix = InstallPaths::pluginSuffix();
    if (path.size() >= suffix.size() && path.ends_with(suffix)) return path;
    return path + suffix;
}

std::string withoutPluginSuffix(const std::string& path) {
    const std::string suffix = InstallPaths::pluginSuffix();
    if (path.size() > suffix.size() && path.ends_with(suffix)) {
        return path.substr(0, path.size() - suffix.size());
    }
    return path;
}

namespace {

// QLibrary objects naming the same file share one load, and one object's
// unload() can take the code away from the others. So every file is loaded
// once here and counted: it leaves memory when the last PluginLibrary goes.
struct SharedLoad {
    std::unique_ptr<QLibrary> library;
    int users = 0;
};

std::mutex loadsMutex;
std::map<QString, SharedLoad>& sharedLoads() {
    static std::map<QString, SharedLoad> loads;
    return loads;
}

}  // namespace

PluginLibrary::PluginLibrary(const std::string& path) : path_(withPluginSuffix(path)) {
    if (path.empty()) {
        error_ = "empty path";
        return;
    }
    const QString key = fileIdentity(path_);
    std::lock_guard lock(loadsMutex);
    SharedLoad& load = sharedLoads()[key];
    if (!load.library) {
        // The exact file name, so that QLibrary never tries a "lib" prefix or
        // another file of a similar name.
        load.library = std::make_unique<QLibrary>(QString::fromStdString(path_));
        if (!load.library->load()) {
            error_ = load.library->errorString().toStdString();
            sharedLoads().erase(key);
            return;
        }
    }
    ++load.users;
    handle_ = load.library.get();
    loaded_ = true;
}

PluginLibrary::~PluginLibrary() {
    if (!loaded_) return;
    std::lock_guard lock(loadsMutex);
    auto& loads = sharedLoads();
    for (auto it = loads.begin(); it != loads.end(); ++it) {
        if (it->second.library.get() != handle_) continue;
        if (--it->second.users == 0) {
            it->second.library->unload();
            loads.erase(it);
        }
        return;
    }
}

std::string PluginLibrary::errorString() const {
    return error_;
}

void* PluginLibrary::resolve(const char* symbol) const {
    if (!loaded_) return nullptr;
    return reinterpret_cast<void*>(static_cast<QLibrary*>(handle_)->resolve(symbol));
}

}  // namespace kalvo
