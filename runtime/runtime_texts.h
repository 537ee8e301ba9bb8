#pragma once

// Every text the test run shows on the panel, names a point's uses with, or
// reports when a run cannot start or a name finds no point. Marks are filled
// in order with fillInOrder.

namespace kalvo::runtime_texts {

// ---- On the panel's display ----

inline constexpr const char* kPasswordPrompt = "Password: ";
inline constexpr char kPasswordDigit = '*';
inline constexpr const char* kWrongPassword = "Wrong password";
// Put before a folder's name in the local menu.
inline constexpr char kFolderMark = '>';
// Every place of a data item's field when its value does not fit, or is no
// valid BCD code.
inline constexpr char kOverflowMark = '*';
inline constexpr char kInvalidBcdMark = '?';

// ---- Where a point is used ----

inline constexpr const char* kUseLine = "Line %s";
inline constexpr const char* kUseMessageSelection = "Message selection";
inline constexpr const char* kUseItem = "Message %s item %s";
inline constexpr const char* kUseDecimalPoint = "Message %s item 1 decimal point";
inline constexpr const char* kUseLedWord = "LED word";
inline constexpr const char* kUseButtonWord = "Button word";
inline constexpr const char* kUseAnnunciatorWord = "Annunciator word";
inline constexpr const char* kUsePlcPassword = "PLC password";

// ---- Value kinds, as the PLC table names them ----

inline constexpr const char* kValueKinds[] = {"BCD 16", "Binary 16", "BCD 32", "Binary 32"};

// ---- Starting a run ----

inline constexpr const char* kNoPanelOnPort = "The project has no panel on port %s.";
inline constexpr const char* kNoPanel = "The project has no panel.";
// The write into the run's own panel or the read back failed; the mark
// takes the transfer's own error text.
inline constexpr const char* kTransferFailed =
    "The test run could not start: the panel program did not transfer.\n%s";

// ---- Naming a point ----

inline constexpr const char* kAddressRefused = "the PLC does not accept the address \"%s\"";
inline constexpr const char* kAddressUnused = "the panel does not use the address \"%s\"";

// ---- Reading and giving values ----

inline constexpr const char* kValueNotANumber = "\"%s\" is not a value (a decimal number or 0xHHHH)";
inline constexpr const char* kValueTooLarge = "%s does not fit %s (%s: 0 to %s)";
inline constexpr const char* kRawTooLarge = "%s does not fit %s (%s: at most %s)";

}  // namespace kalvo::runtime_texts
