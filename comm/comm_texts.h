#pragma once

// Every text the panel link, the panel commands and replies and the transfer
// sequences show, write into the trace or put on the status line.

#include <cstdio>
#include <string>

namespace kalvo::comm_texts {

// ---- The link ----

inline constexpr const char* kOpenPortFailed = "Error C003: Error opening port";
// On Linux, one more line after kOpenPortFailed when the user may not use the
// device; %s is the device's group (dialout for serial ports).
inline constexpr const char* kOpenPortGroupHint =
    "Only members of the group \"%s\" may use this port: join it (sudo usermod -aG %s $USER) "
    "and log in again.";
inline constexpr const char* kConfigurePortFailed =
    "Error C004: Error in setting communication attributes";
// Recorded on a failed write; nobody shows it, the receive that follows fails.
inline constexpr const char* kWriteFailed = "Error Writing File";

// A HEX image that is not a well-formed run of ascending data records.
inline constexpr const char* kFileCorrupted = "Error Z003: The file may be corrupted";

// Trace log lines.
inline constexpr const char* kTraceSent = "I said:";
inline constexpr const char* kTraceReceived = "Panel said:";
inline constexpr const char* kTraceCommentMark = "-- ";
// Written as a comment, so the line starts with the comment mark twice.
inline constexpr const char* kTraceVersion = "-- Program version: Version 1.03";

// ---- What the panel says ----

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

// ---- The transfers ----

// A text of this table with one number in place of its "%d".
inline std::string withNumber(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Failures.
inline constexpr const char* kPanelDiffers =
    "Error C001: The panel connected to the PC is different from the configured one";
// One more line after kPanelDiffers when the panel is the simulated one,
// which keeps the last project written to it: the model it holds, then the
// model of the project (fillInOrder).
inline constexpr const char* kSimPanelHoldsOtherModel =
    "The simulated panel holds a %s project; clear it (Panel > Clear Memory, or `kalvoctl --yes "
    "clear --port SIM`) to use it as a %s.";
inline constexpr const char* kNoDriverFile = "Error C002: Cannot Locate the Driver File";
inline constexpr const char* kDriverFileError = "Error Z004: Unable to open the PLC driver file.";
inline constexpr const char* kPanelCorrupted =
    "Error C006: Error in reading the project from the panel. Project in the panel is corrupted.";
inline constexpr const char* kInvalidDeviceType = "Error Z008:  Invalid Device Type";
inline constexpr const char* kRebuildFailed = "Error in rebuilding the tag list";
inline constexpr const char* kFirmwareFileError = "File Could not be opened";
// When the platform gives no description of a file error.
inline constexpr const char* kFileOpenFailed = "Unable to open file";

// Outcomes shown by the commands.
inline constexpr const char* kWriteSucceeded =
    "Project has been written to the panel successfully.";
inline constexpr const char* kReadSucceeded = "Project has been read from the panel successfully.";
inline constexpr const char* kVerifySame =
    "Project file on PC is same as the \nproject loaded in the panel";
inline constexpr const char* kVerifyDifferent =
    "Project file on PC is different from\nproject loaded in the panel";
inline constexpr const char* kMemoryCleared = "Panel memory cleared";
inline constexpr const char* kIncompleteNotice =
    "Panel program can not be uploaded as it has incomplete data. ";

// Questions.
inline constexpr const char* kOverwriteQuestion =
    "This operation will overwrite the current program.\nProceed?";
inline constexpr const char* kClearQuestion =
    "This command will clear the panel. Do you want to continue?";

// Status line.
inline constexpr const char* kVerifyingPanel = "Verifying panel Connected...";
inline constexpr const char* kClearingMemory = "Clearing the memory...";
inline constexpr const char* kMemoryClearedStatus = "memory cleared";
inline constexpr const char* kTagsStart = "DownLoading the tag... 0% complete";
// The percentage in place of "%d".
inline constexpr const char* kTagsProgress = "DownLoading the tag....%d%% complete";
inline constexpr const char* kDriverStart = "DownLoading the Driver....0% complete";
// The request index in place of "%d".
inline constexpr const char* kReadingMessage = "Reading message %d...";
inline constexpr const char* kFirmwareInitializing =
    "Initializing the panel for downloading firmware...";
inline constexpr const char* kFirmwareDownloading = "DownLoading the firmware...";
inline constexpr const char* kFirmwareVerifying = "Verifying the downloaded firmware ";
inline constexpr const char* kFirmwareVerifyingDot = ".";
inline constexpr const char* kFirmwareRestarting = "Restarting the panel...";
inline constexpr const char* kFirmwareDone = "Downloading Completed Successfully";

// The steps of the progress display, as a write and a read name them.
inline constexpr const char* kStepClearing = "Clearing memory";
inline constexpr const char* kStepWritingMessages = "Writing messages";
inline constexpr const char* kStepWritingMapData = "Writing Map Data";
inline constexpr const char* kStepWritingSystemAttributes = "Writing system attributes";
inline constexpr const char* kStepWritingDriver = "Writing PLC driver";
inline constexpr const char* kStepWritingPlcAttributes = "Writing PLC Attributes";
inline constexpr const char* kStepReadingMessages = "Reading Messages";
inline constexpr const char* kStepReadingTags = "Reading Tags";
inline constexpr const char* kStepReadingSystemAttributes = "Reading System Attributes";
inline constexpr const char* kStepReadingPlcAttributes = "Reading PLC Attributes";

// Trace comments, one before each step.
namespace trace {
inline constexpr const char* kStatusId = "Status ID";
inline constexpr const char* kClearMemory = "Clear Memory";
inline constexpr const char* kWriteMessages = "Write Messages";
inline constexpr const char* kWriteSystemMessages = "Write System Messages";
inline constexpr const char* kWriteMapData = "Writing Map Data";
inline constexpr const char* kWriteSysAttr = "WriteSysAttr";
inline constexpr const char* kLoadDriver = "LoadDriver";
inline constexpr const char* kWritePlcAttr = "Write Plc Attr";
inline constexpr const char* kReadStatusId = "Status Id";
inline constexpr const char* kReadSysAttr = "Read Sys Attr";
inline constexpr const char* kReadMessages = "Read Messages";
inline constexpr const char* kReadTags = "Read Tags";
inline constexpr const char* kReadPlcAttr = "Read Plc Attr";
}  // namespace trace

// The messages every panel gets after the project's own (numbers 257 on).
inline constexpr const char* kSystemMessages[] = {
    "READ ONLY VALUE", "INVALID",     "PASSWORD=",    "ERROR MESSAGE",
    "SETUP MODE",      "NO DATA SET", "OUT OF RANGE",
};

// The panel information, label by label.
inline constexpr const char* kStatusModelLabel = "Text Panel Model:";
inline constexpr const char* kStatusFirmwareLabel = "Firmware Revision:";
inline constexpr const char* kStatusMemoryLabel = "Memory Size:";
inline constexpr const char* kStatusDriverLabel = "Plc Driver:";
inline constexpr const char* kStatusDriverRevisionLabel = "Plc Driver Revision:";

}  // namespace kalvo::comm_texts
