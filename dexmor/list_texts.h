#pragma once

// The entries of Dexmor's standard settings lists, in code order: the
// plug-ins turn a selection index straight into an enumeration value, and a
// byte into the text of its setting.
namespace dexmor {

inline constexpr const char* kParityTexts[] = {"None", "Odd", "Even"};
inline constexpr const char* kStopBitsTexts[] = {"One", "Two"};
inline constexpr const char* kDataBitsTexts[] = {"Seven", "Eight"};
inline constexpr const char* kChecksumTexts[] = {"BCC", "CRC"};
inline constexpr const char* kInterfaceTexts[] = {"RS 232", "RS 422", "RS 485"};

}  // namespace dexmor
