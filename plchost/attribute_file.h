#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalvo {

// Raw access to an attribute file: every byte value passes unchanged.
std::optional<std::vector<std::uint8_t>> readAttributeFile(const std::string& path);
// Creates or truncates the file; false when it cannot be written completely.
bool writeAttributeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace kalvo
