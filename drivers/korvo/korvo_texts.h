/*
 * Holds the plug-in's user-visible texts as constants. A Message pairs a text with its box style
 * and is shown through fail, so a failing check picks one constant; the plain strings mostly feed
 * the identity and the attribute dialog. Several messages share their wording or differ only in
 * the case of a letter, so the text on screen does not always tell which check failed.
 */
#pragma once

// Every text the Korvo plug-in shows, with the box style it is shown in.

#include "dexmor/dexmor.h"

namespace kalvo::drivers::korvo::texts {

struct Message {
    const char* text;
    unsigned style;
};

// Dexmor's conversions ignore the context text; this is the one the plug-ins pass.
inline constexpr const char* kNumberContext = "error_string";

// Map value ("...,type,index,...") to Modbus text.
inline constexpr Message kMapValueTooLong{
    "Error T02_3:  Invalid Address (Length of address string exceeds maximum possible address "
    "length)",
    VY_MB_OK};
// Shown when the type or index field cannot be cut from the map value.
inline constexpr Message kMapValueTooFewFields{
    "Error T02_3:  Invalid Address (Not getting correct string from Korvo map file).", VY_MB_OK};
// Used for both text forms: the index lies above the type's largestIndex, such as 2048 for C,
// whose limit is 2047.
inline constexpr Message kIndexTooLarge{"Error T02_3:  Invalid Address (Invalid Korvo Index).",
                                        VY_MB_OK};

// Normal form ("station-NAMEindex") to Modbus text.
inline constexpr Message kNormalFormTooLong{
    "Error T02_3:  Invalid Address (Length of address string exceeds maximum possible address "
    "length).",
    VY_MB_OK};
// Covers a name of three or more letters, a name missing from kTagTypes and no letters at all.
inline constexpr Message kUnknownTypeName{"Error T02_2:  Invalid Address Type",
                                          VY_MB_ICONEXCLAMATION};
// Judged by length before conversion: six or more characters after the name, so even 000001 is
// refused.
inline constexpr Message kIndexTooLong{"Error T02_3:  Invalid Address", VY_MB_ICONEXCLAMATION};

// Shown after any failure of either conversion.
inline constexpr Message kConversionFailed{
    "Error T02_3:  Invalid Address (Error Converting Korvo Address to Modbus Address).", VY_MB_OK};

// Check of the Modbus text ("station-number").
inline constexpr Message kModbusTextTooLong{
    "Error T02_3:  Invalid Address (Length of address string exceeds MAX possible address "
    "length).",
    VY_MB_OK};
inline constexpr Message kStationTextLength{"Error T02_1:  Invalid station number", VY_MB_OK};
// Station 248 is the first one refused; 0 passes.
inline constexpr Message kStationTooHigh{"Error T02_1:  Invalid Station Number", VY_MB_OK};
inline constexpr Message kNoTableDigit{"Error T02_3:  Invalid Address", VY_MB_OK};
// More than six characters, though a wrong leading digit is reported first through kNoTableDigit.
inline constexpr Message kModbusNumberTooLong{"Error T02_3:  Invalid address", VY_MB_OK};
// Six digits are allowed only with a leading 4, so 100001 ends here.
inline constexpr Message kNotHoldingRegister{"Error T02_2:  Invalid Address Type", VY_MB_OK};
inline constexpr Message kRegisterNoTableDigit{"Error T02_2:  Invalid Address Type", VY_MB_OK};
// Register 0 ends here in every table, as do 8193 and above outside the holding registers.
inline constexpr Message kRegisterOutOfRange{"Error T02_3:  Invalid address", VY_MB_OK};
inline constexpr Message kRebuildTestFailed{
    "Error T02_3:  Invalid Address (Unable to rebuild the address).", VY_MB_OK};

// Rebuild of an encoded address.
inline constexpr Message kEncodedBadTable{"Error T02_2:  Invalid Address Type", VY_MB_OK};
inline constexpr Message kEncodedBadRegister{"Error T02_3:  Invalid Address ", VY_MB_OK};

// Identity.
inline constexpr const char* kManufacturer = "Korvo";
inline constexpr const char* kModel = "";
inline constexpr const char* kProtocolName = "Modbus";
// Brings its own separator, because composeDisplayName puts no blank before the suffix.
inline constexpr const char* kRevisionSuffix = " - Rev C";
inline constexpr const char* kDriverImage = "KorvoModbus";
inline constexpr const char* kHelpFile = "Korvo.hlp";

// Attribute dialog.
inline constexpr const char* kDialogTitle = "Korvo Attributes";
inline constexpr const char* kEditorRevision = "Rev C";
inline constexpr const char* kSaveFailed =
    "Error M03_7:  Unable to save PLC attributes file (*.atr).Unable to save the attributes";
inline constexpr const char* kCommunicationsGroup = "Communications Parameters";
inline constexpr const char* kOtherGroup = "Other Parameters";
inline constexpr const char* kBaudRate = "Baud Rate";
inline constexpr const char* kProtocol = "Protocol";
inline constexpr const char* kParity = "Parity";
inline constexpr const char* kStopBits = "Stop Bits";
inline constexpr const char* kSelectRs485 = "Select RS485";
inline constexpr const char* kControlRts = "Control RTS";
inline constexpr const char* kRequireCts = "Require CTS";
// The range in this label repeats the limits set in kControls.
inline constexpr const char* kDefaultSlave = "Default PLC Slave No. ( 1-247 )";
inline constexpr const char* kRegistersPerMessage = "Registers per Message";
inline constexpr const char* kCoilsPerMessage = "Coils per Message";
inline constexpr const char* kTimeout = "TimeOut time ( 1-255 ) tenths of Second.";
inline constexpr const char* kPollTime = "Poll Time ( 0-255 ) tenths of Second.";
inline constexpr const char* kRtu = "RTU";
inline constexpr const char* kNo = "No";
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNone = "None";
inline constexpr const char* kOdd = "Odd";
inline constexpr const char* kEven = "Even";
// An entry's position is the code paired with it in kRegisterEntries, so reordering these would
// give old codes a new meaning.
inline constexpr const char* kRegisterCounts[] = {"4", "16", "32", "64"};
inline constexpr const char* kCoilCounts[] = {"8", "16", "32", "64"};
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kHelp = "Help";

}  // namespace kalvo::drivers::korvo::texts
