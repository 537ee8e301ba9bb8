#pragma once

// The texts of the transfer and maintenance dialogs. The step names, the
// outcomes and the panel information labels are the panel link's own
// (comm/comm_texts.h).

namespace kalvo::transfer_texts {

// "Download" (the progress dialog), titled by its mode.
inline constexpr char kWriteTitle[] = "Writing to Panel";
inline constexpr char kReadTitle[] = "Reading from Panel";
inline constexpr char kFirmwareTitle[] = "DownLoading Firmware...";
inline constexpr char kPortSelected[] = "Port selected:";
inline constexpr char kStart[] = "&Start";
inline constexpr char kCancel[] = "Cancel";
inline constexpr char kClose[] = "Close";
inline constexpr char kHelp[] = "&Help";
inline constexpr char kPercentage[] = "%1%";
inline constexpr char kProgressName[] = "Progress";
inline constexpr char kStatusName[] = "Status";
inline constexpr char kStepDone[] = "done";

// The log window of Verify's differences.
inline constexpr char kVerifyLogTitle[] = "Verify";

// "Panel Status".
inline constexpr char kStatusTitle[] = "Panel Status";
inline constexpr char kPanelPreview[] = "Panel Preview:";
inline constexpr char kPanelAttributes[] = "Panel Attribues: ";
inline constexpr char kOk[] = "OK";

// "Upgrade firmware".
inline constexpr char kFirmwareDialogTitle[] = "Upgrade firmware";
inline constexpr char kSelectFirmwareGroup[] = "Select firmware file";
inline constexpr char kSelectFirmwareText[] =
    "The firmware upgrade file usually named as VyxxxYd.hex (Yd being the firmware revision and  "
    "xxx being the panel type  i.e. VyDuoA1.hex). Please select VyxxxYd.hex (or the file  under "
    "which you have saved the firmware upgrade file).";
inline constexpr char kFirmwareFolderText[] =
    "(Firmware will be generally stored under \\Kalvo\\firmware directory)";
inline constexpr char kCautionGroup[] = "CAUTION";
inline constexpr char kCautionText[] =
    "Loading the firmware will replace the current firmware in the panel and the user program in "
    "the panel will be lost when the firmware is updated. Press OK to continue.";
inline constexpr char kBrowse[] = "&Browse...";
inline constexpr char kFirmwareFilter[] = "Firmware Files (*.hex)|*.hex|All Files (*.*)|*.*||";
inline constexpr char kFirmwarePathSection[] = "Settings";
inline constexpr char kFirmwarePathEntry[] = "FirmwarePath";

// Traces.
inline constexpr char kWriteTrace[] = "Write.txt";
inline constexpr char kReadTrace[] = "Read.txt";

// Help buttons without a help window.
inline constexpr char kHelpNotAvailable[] = "Help is not available yet.";

}  // namespace kalvo::transfer_texts
