/*
 * Lists the files in one folder that carry the platform's plug-in suffix, sorted by name.
 */
#include "plugin_folder.h"

#include <algorithm>
#include <filesystem>

#include "common/install_paths.h"

namespace kalvo {

std::vector<std::string> pluginFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    const std::string suffix = InstallPaths::pluginSuffix();
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        // The size test drops a file named just like the suffix, such as ".so". A failed type
        // check skips that entry only, because increment() resets `error` before the loop tests
        // it.
        if (name.size() > suffix.size() && name.ends_with(suffix) && it->is_regular_file(error)) {
            found.push_back(path);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    std::vector<std::string> result;
    result.reserve(found.size());
    for (const auto& path : found) result.push_back(path.string());
    return result;
}

}  // namespace kalvo
