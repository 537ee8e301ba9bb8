/*
 * Gives saving its platform steps, once for Windows and once for POSIX systems. A caller creates a
 * new file, flushes it before closing, renames it and then flushes the folder.
 */
#include "durable_file.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kalvo {

#if defined(_WIN32)

// The x makes the open fail when the file exists.
std::FILE* createNewFile(const std::filesystem::path& path) {
    return _wfopen(path.c_str(), L"wbx");
}

bool flushToDisk(std::FILE* file) {
    // fflush only hands the buffer to the system, so it must come before the commit.
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

void flushFolderToDisk(const std::filesystem::path&) {
    // Renames are written through on NTFS; there is no folder handle to flush.
}

#else

std::FILE* createNewFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    return file;
}

bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
}

void flushFolderToDisk(const std::filesystem::path& folder) {
    // The parent path of a bare file name is empty and means the current folder.
    const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

#endif

}  // namespace kalvo
