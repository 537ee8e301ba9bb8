#pragma once

// Every text the panel commands and replies show, in one place. The link's
// own texts stay in comm_texts.h.

namespace kalvo::panel_texts {

// What a panel status or a failed receive means (the error table).
inline constexpr const char* kNoError = "NoError";
inline constexpr const char* kChecksumError = "Error C008: Checksum error";
inline constexpr const char* kTimeOut =
    "Error C009: Time out Error.\n\nMake sure Panel is in Setup Mode.\nTo enter Setup Mode, press "
    "the up and down arrow keys\nsimultaneously.";
inline constexpr const char* kInvalidMessageCode = "Error C010: Invalid Message Code";
inline constexpr const char* kStartLoadNotRequested = "Error C011: Start Load Not Requested";
inline constexpr const char* kStartDumpNotRequested = "Error C012: Start Dump Not Requested";
inline constexpr const char* kInsufficientSpace = "Error C013: Insufficient space in Text Panel";
inline constexpr const char* kInvalidMessageNumber = "Error C014: Invalid Message Number";
inline constexpr const char* kInvalidMessageLength = "Error C015: Invalid Message Length";
inline constexpr const char* kFirmwareMismatch =
    "Error C016: The firmware being loaded into the panel does not match the panel type";
inline constexpr const char* kE2ProgramFailed = "Error C017: E2 Memory failed to program correctly";
inline constexpr const char* kInvalidLoadFormat = "Error C018: Invalid Load Format";
inline constexpr const char* kInvalidLedControl = "Error C019: Invalid LED control";
inline constexpr const char* kOptionNotIncluded = "Error C020: Option Not included";
inline constexpr const char* kMemoryReadOnly = "Error C021: Memory is Read Only";
inline constexpr const char* kInvalidWithRandomPlc = "Error C022: Invalid with Random PLC loaded";
inline constexpr const char* kInvalidWithFormat = "Error C023: Invalid with Random/standard format";
inline constexpr const char* kInvalidCommandByte =
    "Error C024: Invalid Byte in the data fields of Command";
inline constexpr const char* kInvalidReplyLength = "Error C007: Invalid Length in Reply";
inline constexpr const char* kUnknownError = "Unknown Error";

// Map data read back that does not cut into whole address entries.
inline constexpr const char* kReadAddressesFailed = "Error T006:  Error in reading PLC Addresses";

// Status ID shown to the user: firmware revision, memory size, driver revision.
inline constexpr const char* kFirmwareRevisionFormat = "%c.%d";
inline constexpr const char* kMemorySizeFormat = "%4d KB";
inline constexpr const char* kDriverRevisionFormat = "%c";

}  // namespace kalvo::panel_texts
