/*
 * Loads a staged driver library and turns its exported symbols into typed pointers that tests call
 * directly. The constructor picks the path, loads the library and resolves the symbols once; the
 * pointers stay valid until the destructor unloads it. The text helpers wrap the raw calls:
 * validation fills a descriptor with an allocated block, rebuild turns that descriptor back into
 * text, and normalise chains the two.
 */
#include "loaded_plugin.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <vector>

namespace kalvo::test {

OwnedAddressInfo::OwnedAddressInfo() {
    info.bitNumber = 0xFF;
}
OwnedAddressInfo::~OwnedAddressInfo() {
    std::free(info.encodedAddress);
}

QString LoadedPlugin::stagedPath(const QString& name) {
#if defined(_WIN32)
    const QString suffix = ".dll";
#else
    const QString suffix = ".so";
#endif
    return QString::fromUtf8(KALVO_TEST_STAGE_DIR) + "/dll/" + name + suffix;
}

LoadedPlugin::LoadedPlugin(const QString& pluginName, Instance instance) {
    QString path = stagedPath(pluginName);
    if (instance == Instance::PrivateCopy) {
        // The copy keeps its file name but lies in a new folder, and that different path makes the
        // system load it as a separate module.
        copyDir_ = std::make_unique<QTemporaryDir>();
        const QString copy = copyDir_->filePath(QFileInfo(path).fileName());
        QFile::copy(path, copy);
        path = copy;
    }
    library_.setFileName(path);
    // After a failed load all the pointers stay null, so callers check isLoaded() first.
    if (!library_.load()) return;
    name = reinterpret_cast<const char*>(library_.resolve(PLC_SYM_NAME));
    mfgCode = reinterpret_cast<const std::uint8_t*>(library_.resolve(PLC_SYM_MFG_CODE));
    modelCode = reinterpret_cast<const std::uint8_t*>(library_.resolve(PLC_SYM_MODEL_CODE));
    protocolCode = reinterpret_cast<const std::uint8_t*>(library_.resolve(PLC_SYM_PROTOCOL_CODE));
    details = reinterpret_cast<PlcDetailsFn>(library_.resolve(PLC_SYM_DETAILS));
    validate = reinterpret_cast<ValidatePlcFn>(library_.resolve(PLC_SYM_VALIDATE));
    validateSilent = reinterpret_cast<ValidatePlcFn>(library_.resolve(PLC_SYM_VALIDATE_SILENT));
    rebuild = reinterpret_cast<ReBuildAddressFn>(library_.resolve(PLC_SYM_REBUILD));
    rebuildSilent = reinterpret_cast<ReBuildAddressFn>(library_.resolve(PLC_SYM_REBUILD_SILENT));
    atrExists = reinterpret_cast<AtrPathFn>(library_.resolve(PLC_SYM_ATR_EXISTS));
    atrMatches = reinterpret_cast<AtrPathFn>(library_.resolve(PLC_SYM_ATR_MATCHES));
    atrCreateDefault = reinterpret_cast<AtrPathFn>(library_.resolve(PLC_SYM_ATR_CREATE_DEFAULT));
    launch = reinterpret_cast<AtrPathFn>(library_.resolve(PLC_SYM_LAUNCH));
    launchKalvo = reinterpret_cast<AtrPathFn>(library_.resolve(PLC_SYM_LAUNCH_KALVO));
}

LoadedPlugin::~LoadedPlugin() {
    // Unloads before the members are destroyed, so a private copy is no longer in use when its
    // folder is deleted.
    if (library_.isLoaded()) library_.unload();
}

bool LoadedPlugin::validateText(const std::string& text, PLC_ADDRESS_INFO& info, bool silent) {
    std::vector<char> writable(text.begin(), text.end());
    writable.push_back('\0');
    ValidatePlcFn fn = silent ? validateSilent : validate;
    // A missing export counts as a refusal instead of a call through null.
    return fn && fn(&info, writable.data(), PLC_ACCESS_READ_WRITE, 5, 0, 0) != 0;
}

bool LoadedPlugin::rebuildText(PLC_ADDRESS_INFO& info, std::string& out, bool silent) {
    char buffer[PLC_REBUILD_BUFFER_SIZE] = {};
    char spare[PLC_REBUILD_BUFFER_SIZE] = {};
    ReBuildAddressFn fn = silent ? rebuildSilent : rebuild;
    const bool ok = fn && fn(&info, buffer, spare) != 0;
    out.assign(buffer);
    return ok;
}

std::string LoadedPlugin::normalise(const std::string& text) {
    // Its destructor frees the encoded block on each way out, also when the rebuild fails.
    OwnedAddressInfo address;
    std::string out;
    if (!validateText(text, address.info) || !rebuildText(address.info, out)) return {};
    return out;
}

}  // namespace kalvo::test
