/*
 * Holds the wording of the message spreadsheet and of the reports and dialogs around it as
 * compile-time C strings. Some of them are file format as well as wording: message_columns.h
 * builds its header names and word tables from them, so changing one changes what export writes
 * and which words valueOf recognises. The others are templates whose numbered places are filled at
 * run time, for example by marker_syntax.cpp. A template and the arguments given to it must change
 * together.
 */
#pragma once

// Every text the data interchange writes or reports, in one place. "%1",
// "%2" ... take the values named beside each text.

namespace kalvo::interchange_texts {

// The columns of a message spreadsheet, in the order they are written.
inline constexpr const char* kColumnNumber = "Number";
inline constexpr const char* kColumnKind = "Kind";
// Export leaves this cell empty for PLC messages; local messages and folders have a level.
inline constexpr const char* kColumnLevel = "Level";
// Holds the markup of marker_syntax.h, not the panel's raw bytes.
inline constexpr const char* kColumnText = "Text";
// In tag-name mode export puts the tag name here instead of the address; the other address columns
// follow suit.
inline constexpr const char* kColumnItem1Address = "Item 1 Address";
inline constexpr const char* kColumnItem1Type = "Item 1 Type";
inline constexpr const char* kColumnItem1Access = "Item 1 Access";
// Export fills Min and Max together, or leaves both empty when the item has no range.
inline constexpr const char* kColumnItem1Min = "Item 1 Min";
inline constexpr const char* kColumnItem1Max = "Item 1 Max";
inline constexpr const char* kColumnItem1Password = "Item 1 Password";
// Serves two settings: the address of a decimal point the PLC controls, or the number of places of
// a fixed one.
inline constexpr const char* kColumnItem1DecimalPoint = "Item 1 Decimal Point";
inline constexpr const char* kColumnItem2Address = "Item 2 Address";
inline constexpr const char* kColumnItem2Type = "Item 2 Type";
inline constexpr const char* kColumnItem3Address = "Item 3 Address";
inline constexpr const char* kColumnItem3Type = "Item 3 Type";

// Cell words.
inline constexpr const char* kKindPlc = "PLC";
// The kind words are compared without regard to letter case and outer blanks, so " local " is
// found too.
inline constexpr const char* kKindLocal = "Local";
inline constexpr const char* kKindFolder = "Folder";
// The plain words are for text panels, those with a bit width for set-point panels. BCD and BCD 16
// both stand for value 0, Binary and Binary 16 both for value 1.
inline constexpr const char* kTypeBcd = "BCD";
inline constexpr const char* kTypeBinary = "Binary";
inline constexpr const char* kTypeBcd16 = "BCD 16";
inline constexpr const char* kTypeBinary16 = "Binary 16";
inline constexpr const char* kTypeBcd32 = "BCD 32";
inline constexpr const char* kTypeBinary32 = "Binary 32";
// The access words stand for 0, 1 and 2 in this order; kAccessWords ties them to the numbers.
inline constexpr const char* kAccessReadWrite = "Read/Write";
inline constexpr const char* kAccessReadOnly = "Read Only";
inline constexpr const char* kAccessWriteOnly = "Write Only";
// Spelt like the kind words but kept as separate constants, since they fill another column. An
// item without a password has an empty cell.
inline constexpr const char* kPasswordLocal = "Local";
inline constexpr const char* kPasswordPlc = "PLC";

// One problem of an import: CSV line, column, what is wrong.
inline constexpr const char* kProblem = "line %1, %2: %3";
// A problem of a whole row.
inline constexpr const char* kRowProblem = "line %1: %2";

// The file as a whole (%1 the file).
inline constexpr const char* kEmptyFile = "%1 is empty: a message spreadsheet starts with a header row";
inline constexpr const char* kNotCsv = "%1 is not a CSV file: %2";
inline constexpr const char* kNotUtf8 =
    "%1 is not UTF-8 text (line %2): save it as CSV with the UTF-8 character set";
inline constexpr const char* kMissingColumns = "%1 lacks the column(s) %2";
inline constexpr const char* kUnknownColumn = "%1 has a column Kalvo does not know: \"%2\"";
inline constexpr const char* kDuplicateColumn = "%1 has the column \"%2\" twice";
inline constexpr const char* kCannotRead = "Unable to read %1";
inline constexpr const char* kCannotWrite = "Unable to write %1";

// Row problems.
inline constexpr const char* kTooManyCells = "%1 cells, but the header names %2 columns";
// The range is written into the text, not filled in, so it has to follow a change of the limits by
// hand.
inline constexpr const char* kBadNumber = "\"%1\" is not a message number from 1 to 256";
inline constexpr const char* kDuplicateNumber = "message %1 is on line %2 already";
// Spells out the words of kKindWords; a new or renamed kind has to be changed here as well.
inline constexpr const char* kBadKind = "\"%1\" is not PLC, Local or Folder";
inline constexpr const char* kSetPointKind = "a %1 panel holds PLC messages only";
inline constexpr const char* kPlcLevel = "a PLC message has no level; leave it empty";
inline constexpr const char* kBadLevel = "\"%1\" is not a level from 0 to %2";
// With level 2 and its parent level 1 this reads "level 2 needs a folder at level 1 above it".
inline constexpr const char* kLevelWithoutParent = "level %1 needs a folder at level %2 above it";
inline constexpr const char* kLevelBelowMessage = "level %1 stands below a message, not a folder";
// Takes the character itself in UTF-8 and then the name of its code point. The "U+" is part of the
// text.
inline constexpr const char* kBadCharacter = "the panel cannot show \"%1\" (U+%2)";
// Names only the code point, because a control character has nothing visible to quote.
inline constexpr const char* kControlCharacter = "the panel cannot show the control character U+%1";
// Reported for CR as well as LF, but only once for a text.
inline constexpr const char* kLineBreak = "a message is one line: the text holds a line break";
// Used when no "}" follows the "{". A group that is closed but malformed gets kBadDataItem
// instead.
inline constexpr const char* kLoneBrace =
    "\"{\" starts a data item such as {1:###}; a \"{\" of the text is written \"{{\"";
// The place takes the whole group with its braces, such as "{4:##}".
inline constexpr const char* kBadDataItem =
    "\"%1\" is not a data item: write {1:###} (item 1, 2 or 3, one # per digit; for item 1 "
    "a \".\" after a digit marks a PLC-controlled decimal point: {1:###.}, {1:##.#})";
inline constexpr const char* kTooLong = "%1 characters, but a %2 %3 holds at most %4";
inline constexpr const char* kMessageWord = "message";
inline constexpr const char* kFolderWord = "folder name";
inline constexpr const char* kItemsInFolder = "a folder holds no data items";
inline constexpr const char* kItemsOnSetPoint =
    "a %1 message holds no data items in its text; its value is item 1";
inline constexpr const char* kTooManyPositions = "data item %1 has %2 digits; at most %3";
// groupPositions() accepts a "." only in a group of item 1, after a digit and once per group.
inline constexpr const char* kDecimalPointPlace =
    "a text has at most one decimal point, right after a digit of data item 1";
inline constexpr const char* kItemAbsent = "the text holds no data item %1; leave it empty";
// The second place suits a list from choices(), such as "BCD 16, Binary 16, BCD 32 or Binary 32",
// so the type words need not be repeated here.
inline constexpr const char* kBadType = "\"%1\" is not %2";
// Unlike kBadType this repeats its words, so it has to be kept in step with the kAccess constants.
inline constexpr const char* kBadAccess = "\"%1\" is not Read/Write, Read Only or Write Only";
inline constexpr const char* kRangeTogether = "give Item 1 Min and Item 1 Max together, or neither";
inline constexpr const char* kBadLimit = "\"%1\" is not a whole number from %2 to %3";
// Has to be kept in step with kPasswordLocal and kPasswordPlc.
inline constexpr const char* kBadPassword = "\"%1\" is not empty, Local or PLC";
inline constexpr const char* kBadFixedDecimalPoint =
    "\"%1\" is not a number of decimal places from 1 to 7";
inline constexpr const char* kDecimalPointNotMarked =
    "a PLC address of the decimal point needs its place in the text ({1:###.})";
inline constexpr const char* kAddressRefused = "the PLC does not take \"%1\"";
inline constexpr const char* kUnknownTagName = "the tag map has no tag name \"%1\"";
inline constexpr const char* kTooManyAddresses = "the panel would use %1 PLC addresses; at most %2";
inline constexpr const char* kPlcNumberTooHigh =
    "with %1 local messages and folders, PLC messages are numbered 1 to %2";

// The desktop program's commands.
inline constexpr const char* kCsvFilter = "CSV files (*.csv)|*.csv|All Files (*.*)|*.*||";
// Without the dot, unlike the pattern in the filter.
inline constexpr const char* kCsvExtension = "csv";
// Pairs of a description and a pattern, separated by "|"; the double "|" ends the list.
inline constexpr const char* kKalvoFilter = "Kalvo Files (*.kvx)|*.kvx|All Files (*.*)|*.*||";
inline constexpr const char* kExportTitle = "Export Messages";
inline constexpr const char* kImportTitle = "Import Messages";
inline constexpr const char* kCompareTitle = "Compare with File";
// The two choices correspond to ImportMode::Merge and ImportMode::Replace.
inline constexpr const char* kImportQuestion =
    "Merge the file's messages with the panel's (a message of the same number is replaced, "
    "the others stay), or replace all of the panel's messages by the file's?";
// The "&" marks the letter that works as the keyboard shortcut and is not shown as a character.
inline constexpr const char* kMerge = "&Merge";
inline constexpr const char* kReplaceAll = "&Replace all";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kProblemsTitle = "Import Messages: problems";
inline constexpr const char* kProjectsSame = "Projects are the same.";
inline constexpr const char* kDifferencesTitle = "Differences from %1";

// What an import ends with.
inline constexpr const char* kImportUnchanged = "The messages are the same as in the project.";
inline constexpr const char* kImportChanged = "%1 messages imported.";
inline constexpr const char* kImportFailed = "Nothing was imported: %1 problem(s) in %2";

}  // namespace kalvo::interchange_texts
