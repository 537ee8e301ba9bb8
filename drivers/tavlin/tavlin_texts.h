/*
 * Holds the plug-in's wording as constants in one place. The names go into the identity built by
 * thisPlugin, and the labels, buttons and choices into the tables behind attributeDialog.
 */
#pragma once

// Every text the Tavlin plug-in shows, besides Dexmor's numbered address errors.
namespace kalvo::tavlin::text {

inline constexpr char kManufacturerName[] = "Veltro";
inline constexpr char kModelName[] = "";
inline constexpr char kProtocolName[] = "Modbus (Koyo addressing) - Rev B";
inline constexpr char kRevisionSuffix[] = "";
inline constexpr char kDriverImageName[] = "Modbus_Qesta";
inline constexpr char kHelpFileName[] = "Veltro.hlp";

// Dexmor's number conversions ignore their context text.
inline constexpr char kNumberContext[] = "error_string";

inline constexpr char kDialogTitle[] = "Modbus (Koyo Addressing)";
inline constexpr char kEditorRevision[] = "B";
inline constexpr char kSaveFailure[] = "Error M03_7:  Unable to save PLC attributes file (*.atr).";

// The ranges written in this label and the two time labels repeat the limits of the number fields
// in tavlin_attributes.cpp; change both together.
inline constexpr char kSlaveNumberLabel[] = "Default PLC Slave No. (1-247)";
inline constexpr char kBaudRateLabel[] = "Baud Rate";
inline constexpr char kProtocolLabel[] = "Protocol";
inline constexpr char kParityLabel[] = "Parity";
inline constexpr char kStopBitsLabel[] = "Stop bits";
inline constexpr char kRs485Label[] = "Select RS485";
inline constexpr char kRtsLabel[] = "Control RTS";
inline constexpr char kCtsLabel[] = "Require CTS";
inline constexpr char kRegistersLabel[] = "Registers per Message";
inline constexpr char kCoilsLabel[] = "Coils per Message";
inline constexpr char kTimeoutLabel[] = "Timeout Time ( 1-255 ) tenths of Second .";
inline constexpr char kPollTimeLabel[] = "Poll Time ( 0-255 ) tenths of  second.";

// In Windows button texts the ampersand marks the next letter as the keyboard shortcut.
inline constexpr char kOk[] = "&OK";
inline constexpr char kCancel[] = "&Cancel";
inline constexpr char kHelp[] = "&Help";

inline constexpr char kRtu[] = "RTU";
inline constexpr char kNo[] = "No";
inline constexpr char kYes[] = "Yes";
// The position in this list and the next is the code paired with the text, so reordering them
// would give existing codes another meaning: code 1 is 16 registers.
inline constexpr const char* kRegistersPerMessage[] = {"4", "16", "32", "64"};
inline constexpr const char* kCoilsPerMessage[] = {"8", "16", "32", "64"};

}  // namespace kalvo::tavlin::text
