#include "file_access.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace kalvo {
namespace fs = std::filesystem;
namespace {

fs::path toPath(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A name beside `target` that nothing uses yet.
std::optional<fs::path> temporaryBeside(const fs::path& target) {
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".tmp" + std::to_string(random() % 1000000);
        if (!fs::exists(candidate, error) && !error) return candidate;
    }
    return std::nullopt;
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
    const auto temporary = temporaryBeside(target);
    if (!temporary) return false;
    {
        std::ofstream out(*temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(*temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    // Keep whatever access the old file allowed.
    if (const auto old = fs::status(target, error); !error && fs::exists(old)) {
        fs::permissions(*temporary, old.permissions(), error);
    }
    fs::rename(*temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(*temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace kalvo
