/*
 * Holds the dialog's wording as plain character arrays, which the dialog's code turns into QString
 * with fromLatin1, so characters must stay within Latin-1. An "&" marks the next letter as access
 * key, "&&" stands for a visible "&", and %1 and %2 are places to be filled in. The access keys of
 * the dialog's own labels and buttons are all different, so a new one needs a letter not yet
 * taken.
 */
#pragma once

// Every text of the Vy-SP Configuration dialog, as the panel's users know it.

namespace kalvo::editors::setpoint_text {

inline constexpr char kTitle[] = "Vy-SP Configuration";

// The current edit.
inline constexpr char kNumberLabel[] = "Se&lect Message\nNumber";
inline constexpr char kSelect[] = "&Select";
inline constexpr char kTextLabel[] = "Type Text &Message \n( 16 characters max.)";
inline constexpr char kMessageLength[] = "Message length:";
inline constexpr char kRangeGroup[] = "Set Point Value Range";
inline constexpr char kMinimum[] = "Mi&n:";
inline constexpr char kMaximum[] = "Ma&x:";
inline constexpr char kDisplayMethod[] = "Displa&y Method";
inline constexpr char kReadWrite[] = "Read/Write";
inline constexpr char kReadOnly[] = "Read only";
inline constexpr char kDataType[] = "DataType/\n&Word Size";
inline constexpr char kBcd16[] = "BCD/Int 16";
inline constexpr char kBcd32[] = "BCD/Int 32";
inline constexpr char kBinary16[] = "Binary/Int 16";
inline constexpr char kBinary32[] = "Binary/Int 32";
inline constexpr char kDecimalPoint[] = "Decimal Point \n&Fixed / Variable";
inline constexpr char kNone[] = "None";
inline constexpr char kFixedFormat[] = "Fixed - %1";  // the number of places
inline constexpr char kVariable[] = "Variable";
inline constexpr char kValueAddress[] = "Set P&oint Value\nPLC Address";
inline constexpr char kDecimalPointAddress[] = "&Variable Dec Point\nPLC Address";
// The leading blanks do not reach the screen, because the dialog passes this text through
// simplified().
inline constexpr char kAccept[] = "   &Accept Current Edit";
inline constexpr char kDelete[] = "&Delete\nMessage";
inline constexpr char kPreviewName[] = "Display";

// The table.
inline constexpr char kTableName[] = "Set-point messages";
// The table model lists these headings in the order of its columns.
inline constexpr char kColumnNumber[] = "Msg #";
inline constexpr char kColumnDisplayMethod[] = "Display Method";
inline constexpr char kColumnDataType[] = "DataType/WordSize";
inline constexpr char kColumnDecimalPoint[] = "Decimal Point Fixed/Variable";
inline constexpr char kColumnValueAddress[] = "Set Point Value PLC Address";
inline constexpr char kColumnDecimalPointAddress[] = "Variable Dec Point PLC Address";
inline constexpr char kNoDecimalPoint[] = "none";
// These three belong to the table's context menu. An open menu handles its own access keys, so "o"
// and "p" may also appear in the dialog.
inline constexpr char kCut[] = "&Cut";
inline constexpr char kCopy[] = "C&opy";
inline constexpr char kPaste[] = "&Paste";

// The panel-wide settings.
inline constexpr char kSelectionOption[] = "O&ptional PLC Message selection";
inline constexpr char kSelectionAddress[] = "M&essage Number Selection PLC Address";
inline constexpr char kSelectionDataType[] = "Data &Type:";
inline constexpr char kMethodsHeading[] = "Two methods for panel message number selection:";
// Shown in a label without a buddy, where "&&" has to be turned into a single "&" first.
inline constexpr char kMethodOne[] = "1. Operator Scroll Up && Down Arrow Keys.";
inline constexpr char kMethodTwo[] = "2. The Message number is entered into the PLC Address.";
inline constexpr char kBeeper[] = "Enable Beeper";
inline constexpr char kYes[] = "Yes";
inline constexpr char kNo[] = "No";
// The 256 is written out here and does not follow kMaxMessagesPerPanel.
inline constexpr char kCount[] = "Total Number of messages\nProgrammed (of 256)";

// The buttons.
inline constexpr char kOk[] = "OK";
inline constexpr char kCancel[] = "Cancel";
inline constexpr char kHelp[] = "&Help";
// The runs of blanks are reduced to single ones for the button, giving "Help fo&r PLC Address
// Format".
inline constexpr char kAddressHelp[] = "  Help  fo&r          PLC          Address        Format";

// Refusals and questions.
inline constexpr char kInvalidNumber[] = "Error M004: Invalid Message Number";
// Shown when a pasted message finds no free number up to the limit.
inline constexpr char kNumberTooLarge[] =
    "Error M003: Cannot add a message with message number greater than 256.";
inline constexpr char kRangeFormat[] = "Please enter a number between %1 and %2";
// Asked when another message is selected while the current edit is pending; it concerns that one
// message.
inline constexpr char kSavePending[] =
    "You have made changes to the current message. Do you want to save them?";
inline constexpr char kDeleteQuestion[] = "Delete current message?";
// Asked when the dialog is cancelled with changes; it concerns the whole dialog.
inline constexpr char kSaveChanges[] = "Do you want to save the changes made to Messages?";

}  // namespace kalvo::editors::setpoint_text
