#pragma once

#include <QTemporaryDir>
#include <string>

#include "common/scripted_interaction.h"

namespace kalvo::test {

// The staged plug-in module of a driver (Orvane, Tavlin, ...).
std::string stagedPlugin(const std::string& name);
std::string stagedDexmor();

// A throw-away install folder: dll/ and driver/ below it, libDexmor linked in.
class InstallFolder {
  public:
    InstallFolder();
    std::string path() const;
    std::string pluginDir() const;  // with the trailing separator
    // A link to a staged plug-in under another file name (the same library).
    void linkPlugin(const std::string& driver, const std::string& fileName);
    // A real copy: a library of its own, loaded apart from the staged one.
    void copyPlugin(const std::string& driver, const std::string& fileName);
    void copyFile(const std::string& from, const std::string& fileName);
    void writeFile(const std::string& fileName, const std::string& content);

  private:
    QTemporaryDir dir_;
};

// Every test process runs with its own install folder (the staged plug-ins
// and libDexmor linked in, its own temp.atr) and with every plug-in and host
// message going to this interaction.
ScriptedInteraction& hostUi();
InstallFolder& processInstallFolder();

// Points the install folder elsewhere for one scope.
class InstallOverride {
  public:
    explicit InstallOverride(const std::string& folder);
    ~InstallOverride();
    InstallOverride(const InstallOverride&) = delete;
    InstallOverride& operator=(const InstallOverride&) = delete;
};

}  // namespace kalvo::test
