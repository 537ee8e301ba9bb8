#pragma once

#include <cstdio>
#include <filesystem>

namespace kalvo {

// What a save needs of the platform so that neither a crash of the program
// nor one of the machine can leave a half-written file under the real name.

// Creates `path` for writing, failing when it already exists (errno EEXIST),
// so that a temporary name can never take over someone else's file.
std::FILE* createNewFile(const std::filesystem::path& path);

// Flushes the stream and asks the system to put the file's bytes on disk.
bool flushToDisk(std::FILE* file);

// Puts a rename inside `folder` on disk; best effort where the platform
// cannot do it for folders.
void flushFolderToDisk(const std::filesystem::path& folder);

}  // namespace kalvo
