#include "file_access.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "durable_file.h"

namespace kalvo {
namespace fs = std::filesystem;
namespace {

fs::path toPath(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A new file beside `target` under a name nothing uses yet, and that name.
struct Temporary {
    std::FILE* file = nullptr;
    fs::path path;
};

Temporary createTemporaryBeside(const fs::path& target) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".tmp" + std::to_string(random() % 1000000);
        errno = 0;
        if (std::FILE* file = createNewFile(candidate)) return {file, candidate};
        if (errno != EEXIST) break;
    }
    return {};
}

}  // namespace

std::optional<std::string> readFileBytes(const std::string& path) {
    std::error_code error;
    const fs::path file = toPath(path);
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    if (in.gcount() != size) return std::nullopt;
    return bytes;
}

bool replaceFileContents(const std::string& path, std::string_view bytes) {
    const fs::path target = toPath(path);
    Temporary temporary = createTemporaryBeside(target);
    if (!temporary.file) return false;
    // On disk before the rename, so that the rename can never bring an empty
    // or partial file under the real name, whatever stops the program or the
    // machine.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), temporary.file) == bytes.size();
    written = flushToDisk(temporary.file) && written;
    written = std::fclose(temporary.file) == 0 && written;
    std::error_code error;
    if (written) {
        // Keep whatever access the old file allowed.
        if (const auto old = fs::status(target, error); !error && fs::exists(old)) {
            fs::permissions(temporary.path, old.permissions(), error);
        }
        fs::rename(temporary.path, target, error);
    }
    if (!written || error) {
        std::error_code ignored;
        fs::remove(temporary.path, ignored);
        return false;
    }
    flushFolderToDisk(target.parent_path());
    return true;
}

}  // namespace kalvo
