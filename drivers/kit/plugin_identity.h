#pragma once

#include <cstdint>

namespace kalvo::drivers {

// Who a plug-in is: the values behind Plc_Name, the three codes and PlcDetails.
struct PluginIdentity {
    std::uint8_t mfgCode;
    std::uint8_t modelCode;
    std::uint8_t protocolCode;
    const char* mfgName;
    const char* modelName;
    const char* protocolName;
    const char* revisionSuffix;
    const char* driverImageName;
    const char* helpFileName;
    std::int32_t addressHelpContext;
    std::int32_t dialogHelpContext;
    std::int32_t encodedAddressLength;
    std::int32_t sizeValue2;
    std::int32_t sizeValue3;
    std::int32_t sizeValue4;
    std::int32_t sizeValue5;
    std::uint8_t flag1;
    std::uint8_t flag2;
    std::uint8_t flag3;
};

}  // namespace kalvo::drivers
