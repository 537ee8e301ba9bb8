/*
 * Gathers the fixed wording of the DF1 plug-ins: messages, dialog labels and identity strings.
 * Parser and printer hand a Message to their fail function, which shows its text and style through
 * CDexmor and returns false. Checks have their own constants even where the texts differ only in a
 * final dot or space, in letter case or in the icon, so merging two of them can change what the
 * user sees.
 */
#pragma once

#include "dexmor/dexmor.h"

// Every text the Allen-Bradley DF1 plug-ins show, with its icon.
namespace kalvo::drivers::abdf1 {

// Keeps a text together with its message box style. It holds a pointer, not a copy; the constants
// below point at string literals, which need no owner.
struct Message {
    const char* text;
    unsigned style;
};

inline constexpr unsigned kPlain = VY_MB_OK;
inline constexpr unsigned kExclamation = VY_MB_ICONEXCLAMATION;

namespace texts {

// Validation.
inline constexpr Message kTooLong{"Error T02_3:  Invalid Address", VY_MB_ICONINFORMATION};
// Fewer than three characters without a station prefix, such as "N7".
inline constexpr Message kTooShort{"Error T02_3:  Invalid Address", kPlain};
inline constexpr Message kUnknownFileType{"Error T02_3:  Invalid Address (Invalid File type)",
                                          kExclamation};
// Set in the Orvane and Surrat variants, but Surrat accepts O and I, so its parser never shows it.
inline constexpr Message kFullDuplexNoIo{
    "Error T02_3:  Invalid Address (Types I and O are not supported for SLC 500-Full Duplex).",
    kPlain};
inline constexpr Message kHalfDuplexNoIo{
    "Error T02_3:  Invalid Address (Types I and O are not supported for SLC 500-Half Duplex).",
    kPlain};
// Used in both directions: the parser refuses the letter F, the printer an encoded type F.
inline constexpr Message kFloatingPoint{"Kalvo does not support floating point address types",
                                        kPlain};
// Every type but B needs a colon: "N10" is refused with this, while "B10" is read as element 0 of
// file 10.
inline constexpr Message kMissingColon{"Error T02_3:  Invalid address", kExclamation};
// For T, C and R without a dot or with a slash, such as "T4:0" or "T4:0/13".
inline constexpr Message kNeedsSubElement{"Error T02_4:  Invalid bit address", kExclamation};
inline constexpr Message kMisplacedDelimiter{"Error T02_3:  Invalid address", kExclamation};
inline constexpr Message kUnexpectedDot{"Error T02_3:  Invalid Address (Invalid flag delimiter)",
                                        kExclamation};
// "N7:0/" ends in the slash, and "B3/1:0" has it before the colon.
inline constexpr Message kMisplacedSlash{"Error T02_3:  Invalid Address.", kExclamation};
inline constexpr Message kFileNumberTooLong{"Error T02_3:  Invalid Address ", kExclamation};
// "N8:0" is refused because 8 is neither the default of N, 7, nor within 9 to 255.
inline constexpr Message kInvalidFileNumber{"Error T02_3:  Invalid Address (Invalid file number)",
                                            kExclamation};
// Even the type's own number is refused: "S2:5" has to be written "S:5".
inline constexpr Message kFileNumberNotAllowed{
    "Error T02_3:  Invalid Address (File numbers are not allowed in I,O,S types)", kPlain};
inline constexpr Message kElementTooLong{"Error T02_3:  Invalid Address (Invalid flag delimiter).",
                                         kExclamation};
inline constexpr Message kIoElementTooLong{"Error T02_3:  Invalid Address (Invalid flag delimiter)",
                                           kExclamation};
// "N7:256" has an allowed number of digits but lies above 255; "N7:1000" already fails as too
// long.
inline constexpr Message kElementTooLarge{"Error T02_3:  Invalid Address (Invalid word address).",
                                          kExclamation};
// "B3/4096" would be element 256, one past the last.
inline constexpr Message kFileBitBeyondFile{"Error T02_4:  Invalid bit address", kExclamation};
// "N7:0/16" and "B3:1/16" end here, since only B at element 0 may count past bit 15.
inline constexpr Message kBitTooLarge{"Error T02_4:  Invalid Bit address", kPlain};
inline constexpr Message kUnknownSubElement{
    "Error T02_3:  Invalid Address (Invalid flag delimiter).", kExclamation};
// "-N7:0" has no digits before the dash, "100-N7:0" has three.
inline constexpr Message kInvalidStation{"Error T02_3:  Invalid Address (Invalid Slave Address).",
                                         kExclamation};
inline constexpr Message kStationOutOfRange{
    "Error T02_3:  Invalid Address (Invalid Slave Address; check the range (1 - 31)).",
    kExclamation};
// "5-N7" leaves only two characters once the prefix is cut off.
inline constexpr Message kAddressAfterStationTooShort{"Error T02_3:  Invalid Address", kPlain};

// Rebuild.
inline constexpr Message kNoEncodedAddress{"Error T02_3:  Invalid Address.", kExclamation};
// The encoded type is 9 or more, so the table has no letter for it.
inline constexpr Message kEncodedFileType{"Error T02_3:  Invalid Address (Invalid file type)",
                                          kExclamation};
inline constexpr Message kEncodedFileNumber{"Error T02_3:  Invalid Address (Invalid file number).",
                                            kExclamation};
inline constexpr Message kEncodedElement{"Error T02_3:  Invalid Address (Invalid word address)",
                                         kExclamation};
// The code belongs to no sub-element of the T, C or R type, such as 5.
inline constexpr Message kEncodedSubElement{"Error T02_3:  Invalid Address.", kExclamation};
// Station 32 to 254 in a variant with station prefix; 255 means that there is none.
inline constexpr Message kEncodedStation{"Error T02_1:  Invalid Station Address", kPlain};

// Attribute dialogs.
inline constexpr const char* kSaveFailed = "Unable to save the attributes";
// Given to fullDuplexDialog, as is kSurratTitle, because both plug-ins share that dialog.
inline constexpr const char* kOrvaneTitle = "Allen Bradley SLC 500 (Full Duplex)";
inline constexpr const char* kSurratTitle = "Allen Bradley MicroLogix DF1 (Full Duplex)";
inline constexpr const char* kPellixTitle = "Allen Bradley SLC 500 Attributes";
inline constexpr const char* kRevision = "A";
inline constexpr const char* kBaudRate = "Baud Rate";
inline constexpr const char* kParity = "Parity";
inline constexpr const char* kStopBits = "Stop Bits";
inline constexpr const char* kTransmit = "Transmit";
inline constexpr const char* kChecksum = "Checksum";
// Counted in tenths of a second, so 30 stands for three seconds.
inline constexpr const char* kTimeout = "Timeout ( 1-255 ) tenths of second";
inline constexpr const char* kPollTime = "Poll Time ( 0-255 ) tenths of second";
inline constexpr const char* kSelectRs485 = "Select RS485";
inline constexpr const char* kDefaultPlcAddress = "Default PLC Address  ( 0 - 31 )";
inline constexpr const char* kStationNumber = "Station Number";
inline constexpr const char* kControlRts = "Control RTS";
inline constexpr const char* kRequireCts = "Require CTS";
inline constexpr const char* kNone = "None";
inline constexpr const char* kEven = "Even";
inline constexpr const char* kNo = "No";
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kHelp = "Help";

// Identity.
inline constexpr const char* kManufacturer = "Allen-Bradley";
inline constexpr const char* kRevisionSuffix = " - Rev A";
inline constexpr const char* kHelpFile = "abPlcs.hlp";

}  // namespace texts
}  // namespace kalvo::drivers::abdf1
