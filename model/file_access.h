#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvo {

// Paths are UTF-8 on every platform.

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& path);

// Writes `bytes` to a new file beside `path` and renames it over `path`, so
// that a failed or interrupted save leaves the old file whole. False (and the
// old file untouched) on any failure.
bool replaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace kalvo
