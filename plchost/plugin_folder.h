#pragma once

#include <string>
#include <vector>

namespace kalvo {

// The plug-in files of a folder (no subfolders), full paths sorted by file
// name so that every run sees them in the same order. A missing folder has none.
std::vector<std::string> pluginFiles(const std::string& folder);

}  // namespace kalvo
