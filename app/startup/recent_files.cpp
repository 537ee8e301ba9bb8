/*
 * Keeps the list of project paths in memory and writes it to the settings after each change. add()
 * and remove() edit `paths_` and then call store(), which also signals the change.
 */
#include "app/startup/recent_files.h"

#include <algorithm>

#include "common/settings_store.h"

namespace kalvo::app {
namespace {

constexpr char kSection[] = "Recent File List";

std::string entryName(std::size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

RecentFiles::RecentFiles(QObject* parent) : QObject(parent) {
    const UserSettings settings;
    for (std::size_t i = 0; i < kCapacity; ++i) {
        std::string path = settings.text(kSection, entryName(i));
        // Empty slots and repeats are skipped, so the list has no gaps.
        if (!path.empty() && std::find(paths_.begin(), paths_.end(), path) == paths_.end()) {
            paths_.push_back(std::move(path));
        }
    }
}

void RecentFiles::add(const std::string& path) {
    if (path.empty()) return;
    std::erase(paths_, path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kCapacity) paths_.resize(kCapacity);
    store();
}

void RecentFiles::remove(const std::string& path) {
    if (std::erase(paths_, path) == 0) return;
    store();
}

void RecentFiles::store() {
    UserSettings settings;
    for (std::size_t i = 0; i < kCapacity; ++i) {
        // Unused slots are overwritten with empty text; otherwise a removed path would be back at
        // the next start. With two paths, "File3" and "File4" are emptied.
        settings.setText(kSection, entryName(i), i < paths_.size() ? paths_[i] : std::string{});
    }
    emit changed();
}

}  // namespace kalvo::app
