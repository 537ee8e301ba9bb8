#pragma once

#include <QLibrary>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>

#include "plcapi/plcapi.h"

namespace kalvo::test {

// A descriptor that frees its encoded block, as the host record does.
struct OwnedAddressInfo {
    PLC_ADDRESS_INFO info{};
    OwnedAddressInfo();
    ~OwnedAddressInfo();
    OwnedAddressInfo(const OwnedAddressInfo&) = delete;
    OwnedAddressInfo& operator=(const OwnedAddressInfo&) = delete;
};

// A real driver plug-in from the staged install folder, loaded by path with its
// exports resolved. A private copy is a separate library instance, so it has its
// own show-messages flag whatever other tests of the process did.
class LoadedPlugin {
  public:
    enum class Instance { Shared, PrivateCopy };

    explicit LoadedPlugin(const QString& name, Instance instance = Instance::Shared);
    ~LoadedPlugin();
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    // <stage>/dll/<name> with the platform's module suffix.
    static QString stagedPath(const QString& name);

    bool isLoaded() const { return library_.isLoaded(); }
    QString errorString() const { return library_.errorString(); }
    QFunctionPointer resolve(const char* symbol) { return library_.resolve(symbol); }

    // Data exports; null when missing.
    const char* name = nullptr;
    const std::uint8_t* mfgCode = nullptr;
    const std::uint8_t* modelCode = nullptr;
    const std::uint8_t* protocolCode = nullptr;
    // Function exports; null when missing.
    PlcDetailsFn details = nullptr;
    ValidatePlcFn validate = nullptr;
    ValidatePlcFn validateSilent = nullptr;
    ReBuildAddressFn rebuild = nullptr;
    ReBuildAddressFn rebuildSilent = nullptr;
    AtrPathFn atrExists = nullptr;
    AtrPathFn atrMatches = nullptr;
    AtrPathFn atrCreateDefault = nullptr;
    AtrPathFn launch = nullptr;
    AtrPathFn launchKalvo = nullptr;

    // ValidatePlc on a writable copy of `text`, as the host calls it (both check flags false).
    bool validateText(const std::string& text, PLC_ADDRESS_INFO& info, bool silent = false);
    // Validation then rebuild, as the host stores a typed address; empty on any failure.
    std::string normalise(const std::string& text);
    // ReBuildAddress into a zero-filled 200-byte buffer.
    bool rebuildText(PLC_ADDRESS_INFO& info, std::string& out, bool silent = false);

  private:
    std::unique_ptr<QTemporaryDir> copyDir_;
    QLibrary library_;
};

}  // namespace kalvo::test
