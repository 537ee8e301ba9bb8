#pragma once

// Every text of the PLC change and its address conversion log, in one place.
// "%s" marks take the values named beside each text, in order.

namespace kalvo::plc_change_texts {

// The PLC questions: new display name, then the old one.
inline constexpr char kWarningTitle[] = "Warning";
inline constexpr char kConvertibleQuestion[] =
    "%s is compatible with\n%s.\nChanging the PLC will convert all the compatible "
    "addresses.\n\nChange?";
inline constexpr char kNotConvertibleQuestion[] =
    "Error P006: %s is not compatible with\n%s.\n\nDo you want to change the PLC anyway?";

// One log line: old address, new address, remark.
inline constexpr char kLogLine[] = "%s\t%s\t%s\t";
inline constexpr char kNoNewAddress[] = " ";
inline constexpr char kRebuildFailed[] = "Unable to rebuild the address for the new PLC";

// The log dialog.
inline constexpr char kLogDialogTitle[] = "Address conversion log";
inline constexpr char kOldAddressColumn[] = "Old address";
inline constexpr char kNewAddressColumn[] = "New address";
inline constexpr char kRemarksColumn[] = "Remarks";
inline constexpr char kSaveLogButton[] = "&Save log...";

// The saved log: the date and time; then the three column titles.
inline constexpr char kLogFileTitle[] = "Address conversion log file\n";
inline constexpr char kLogFileCreatedOn[] = "Created on : %s\n";
inline constexpr char kLogFileHeader[] = "%s\t%s\t\t%s\n\n";
inline constexpr char kLogFileFilter[] = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";

}  // namespace kalvo::plc_change_texts
