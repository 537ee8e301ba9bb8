#pragma once

#include <string>

namespace kalvo {

// One load of a shared library (a plug-in or libDexmor). Several loads of the
// same file share the code; it leaves memory when the last one is released.
class PluginLibrary {
  public:
    // `path` may name the file with or without the platform suffix.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool isLoaded() const { return loaded_; }
    // The path actually loaded (with the suffix).
    const std::string& path() const { return path_; }
    std::string errorString() const;

    // The address of an exported function or variable, or null.
    void* resolve(const char* symbol) const;
    template <typename Fn>
    Fn function(const char* symbol) const {
        return reinterpret_cast<Fn>(resolve(symbol));
    }

  private:
    std::string path_;
    std::string error_;
    void* handle_ = nullptr;  // the shared load; see plugin_library.cpp
    bool loaded_ = false;
};

// `path` with the platform suffix appended when it has none.
std::string withPluginSuffix(const std::string& path);
// `path` without the platform suffix.
std::string withoutPluginSuffix(const std::string& path);

}  // namespace kalvo
