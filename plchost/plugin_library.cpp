#include "plugin_library.h"

#include <QLibrary>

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

PluginLibrary::PluginLibrary(const std::string& path) : path_(withPluginSuffix(path)) {
    if (path.empty()) return;
    // The exact file name, so that QLibrary never tries a "lib" prefix or
    // another file of a similar name.
    library_ = std::make_unique<QLibrary>();
    library_->setFileName(QString::fromStdString(path_));
    loaded_ = library_->load();
}

PluginLibrary::~PluginLibrary() {
    if (loaded_) library_->unload();
}

std::string PluginLibrary::errorString() const {
    return library_ ? library_->errorString().toStdString() : std::string("empty path");
}

void* PluginLibrary::resolve(const char* symbol) const {
    if (!loaded_) return nullptr;
    return reinterpret_cast<void*>(library_->resolve(symbol));
}

}  // namespace kalvo
