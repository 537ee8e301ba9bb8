#pragma once

// Every text the transfer sequences and the panel commands around them show,
// write into the trace or put on the status line, in one place.

#include <cstdio>
#include <string>

namespace kalvo::transfer_texts {

// A text of this table with one number in place of its "%d".
inline std::string withNumber(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Failures.
inline constexpr const char* kPanelDiffers =
    "Error C001: The panel connected to the PC is different from the configured one";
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

}  // namespace kalvo::transfer_texts
