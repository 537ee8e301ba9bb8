// The fourteen exports of a driver plug-in, and the optional description of
// its settings. Compiled into every plug-in target
// (not into the kit library) so each plug-in has its own name buffer and its
// own show-messages flag.
#include <cstdint>
#include <cstring>
#include <string>

#include "drivers/kit/attribute_description.h"

#include "drivers/kit/plugin_definition.h"
#include "drivers/kit/plugin_services.h"
#include "plcapi/plcapi.h"

namespace {

using kalvo::drivers::thisPlugin;

// Once a silent export has run, the plug-in stays silent until it is unloaded.
unsigned char g_showMessages = 1;

}  // namespace

extern "C" {

PLC_EXPORT char Plc_Name[PLC_TEXT_SIZE];
PLC_EXPORT std::uint8_t Plc_Mfg_Code = thisPlugin().identity.mfgCode;
PLC_EXPORT std::uint8_t Plc_Model_Code = thisPlugin().identity.modelCode;
PLC_EXPORT std::uint8_t Plc_Protocol_code = thisPlugin().identity.protocolCode;

}  // extern "C"

namespace {

const bool g_nameComposed =
    (kalvo::drivers::composeDisplayName(thisPlugin().identity, Plc_Name, sizeof Plc_Name), true);

}  // namespace

extern "C" {

PLC_EXPORT void PLC_CALL PlcDetails(PLC_DETAILS* details) {
    if (details) kalvo::drivers::fillDetails(thisPlugin().identity, *details);
}

// The check flags are never set by our host; the parse result is the answer.
PLC_EXPORT PLC_BOOL PLC_CALL ValidatePlc(PLC_ADDRESS_INFO* info, char* text, std::int32_t,
                                         std::int32_t, PLC_BOOL, PLC_BOOL) {
    return kalvo::drivers::validateAddress(thisPlugin(), g_showMessages != 0, info, text);
}

PLC_EXPORT PLC_BOOL PLC_CALL ValidatePlcWithOutMsg(PLC_ADDRESS_INFO* info, char* text,
                                                   std::int32_t access, std::int32_t kind,
                                                   PLC_BOOL checkAccess, PLC_BOOL checkKind) {
    g_showMessages = 0;
    return ValidatePlc(info, text, access, kind, checkAccess, checkKind);
}

PLC_EXPORT PLC_BOOL PLC_CALL ReBuildAddress(PLC_ADDRESS_INFO* info, char* out, char*) {
    return kalvo::drivers::rebuildAddress(thisPlugin(), g_showMessages != 0, info, out);
}

PLC_EXPORT PLC_BOOL PLC_CALL ReBuildAddressWithOutMsg(PLC_ADDRESS_INFO* info, char* out,
                                                      char* spare) {
    g_showMessages = 0;
    return ReBuildAddress(info, out, spare);
}

PLC_EXPORT PLC_BOOL PLC_CALL IsAtrFileExist(const char* path) {
    return kalvo::drivers::attributeFileExists(thisPlugin(), path);
}

PLC_EXPORT PLC_BOOL PLC_CALL IsAtrFileMatchingWithPLCDll(const char* path) {
    return kalvo::drivers::attributeFileMatches(thisPlugin(), path);
}

PLC_EXPORT PLC_BOOL PLC_CALL CreateAtrFileWithDefaultAttributes(const char* path) {
    return kalvo::drivers::createDefaultAttributeFile(thisPlugin(), path);
}

PLC_EXPORT PLC_BOOL PLC_CALL LaunchObject(const char* path) {
    return kalvo::drivers::launchAttributeDialog(thisPlugin(), g_showMessages != 0, path);
}

PLC_EXPORT PLC_BOOL PLC_CALL DescribeAttributes(const std::uint8_t* attributes, std::int32_t length,
                                                char* out, std::int32_t size) {
    if (!out || size <= 0 || (!attributes && length > 0)) return 0;
    const std::string text = kalvo::drivers::describeAttributes(
        thisPlugin().dialog, attributes, length > 0 ? std::size_t(length) : 0);
    if (text.size() >= std::size_t(size)) return 0;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 1;
}

#ifndef NO_LAUNCH_OBJECT_KALVO
PLC_EXPORT PLC_BOOL PLC_CALL LaunchObjectKalvo(const char* path) {
    LaunchObject(path);
    return 1;
}
#endif

}  // extern "C"
