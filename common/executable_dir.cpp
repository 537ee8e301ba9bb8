// The one place that asks the operating system where the running program is.
#include <filesystem>

#include "install_paths.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace kalvo {

std::string executableDir() {
    std::error_code error;
#if defined(_WIN32)
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    std::filesystem::path exe(std::wstring(buffer, length));
#else
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return ".";
#endif
    return exe.parent_path().string();
}

}  // namespace kalvo
