/*
 * Gives the Message edit screen and its dialog one place for their wording, as compile-time
 * pointers to string literals that nobody has to free. Some are plain captions; others are
 * printf-style formats whose placeholders fix the number, order and type of the arguments a caller
 * must pass. Spaces, line breaks and "&" belong to the texts, so changing one shifts a caption or
 * moves an access key. The constants are inline, so all source files that include them share one
 * definition.
 */
#pragma once

// Every text of the Message edit screen and of its "Insert Message" dialog,
// exactly as the user sees them ("&" marks the access key).
namespace kalvo::editors::message_texts {

// Message edit: title, lists and commands.
inline constexpr const char* kTitle = "Message edit";
inline constexpr const char* kLocalRoot = "Local Messages";
inline constexpr const char* kNewEntryText = "New";
// The commands in this group and the labels of the text pane use twenty different access letters
// between them: o, l, i, r, d, n, g, t, b and h here; x, u, p, e, s, c, y, w, m and a there. A new
// "&" needs a letter outside both sets, or the key no longer leads to a single control.
inline constexpr const char* kAddLocalFolder = "Add L&ocal Folder";
inline constexpr const char* kAddLocalMessage = "  Add &Local Message";
inline constexpr const char* kInsertFolder = "&Insert Folder";
inline constexpr const char* kInsertLocalMessage = "   Inse&rt Message";
inline constexpr const char* kDeleteLocal = "&Delete";
inline constexpr const char* kAddNextPlc = "Add &next  PLC Message";
inline constexpr const char* kInsertPlc = "Insert a PLC Messa&ge";
inline constexpr const char* kDeletePlc = "Dele&te";
inline constexpr const char* kTotalCount = "Total Number of messages (Of 256)";
// Pads with spaces to three places, so 7 becomes "  7" and the text keeps its length up to 999.
inline constexpr const char* kCountFormat = "%3d";
// Takes an int, then a C string: 7 and "Pump on" give "007: Pump on". PlcRowDelegate::paint draws
// the "%03d: " part from a literal of its own, so the two must change together.
inline constexpr const char* kRowFormat = "%03d: %s";
// A caption of three lines; the leading spaces move the two shorter lines towards the middle of
// "PLC Address".
inline constexpr const char* kDatabase = "     Panel\nPLC Address\n  Data&base";
inline constexpr const char* kFormatHelp =
    "  Help  for          PLC          Address        Format";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "CANCEL";
inline constexpr const char* kHelp = "&HELP";

// Names a screen reader gives the two lists (they have no label of their own).
inline constexpr const char* kPlcListName = "PLC Messages";
// Reads the same as kLocalRoot but serves another purpose, so rewording the visible root need not
// change what a screen reader says.
inline constexpr const char* kLocalTreeName = "Local Messages";

// Pop-up menu "List".
inline constexpr const char* kListCut = "&Cut ";
inline constexpr const char* kListCopy = "C&opy";
inline constexpr const char* kListPaste = "&Paste";
inline constexpr const char* kListNew = "New &Message";
inline constexpr const char* kListInsert = "&Insert Message";
inline constexpr const char* kListDelete = "&Delete";

// Pop-up menu "Tree".
inline constexpr const char* kTreeCut = "&Cut";
inline constexpr const char* kTreeCopy = "C&opy";
inline constexpr const char* kTreePaste = "&Paste";
// The letter is n because "Insert Message" and "New Message" need letters too (e and m). With
// Import, Undo and Redo added, each entry of this menu still has its own letter.
inline constexpr const char* kTreeInsertFolder = "I&nsert Folder";
inline constexpr const char* kTreeNewFolder = "New &Folder";
inline constexpr const char* kTreeInsertMessage = "Insert M&essage";
inline constexpr const char* kTreeNewMessage = "New &Message";
inline constexpr const char* kTreeDelete = "&Delete";
// Both pop-up menus: the messages of a spreadsheet (CSV) into the lists.
inline constexpr const char* kImportMessages = "Impor&t Messages...";

// Undo and Redo of the lists' commands (both pop-up menus): the step's name
// follows ("&Undo Delete PLC Message").
inline constexpr const char* kUndo = "&Undo";
inline constexpr const char* kRedo = "&Redo";
// The step names carry no "&", because they are appended to kUndo or kRedo, which already hold the
// entry's access key.
inline constexpr const char* kStepAddPlc = "Add PLC Message";
inline constexpr const char* kStepInsertPlc = "Insert PLC Message";
inline constexpr const char* kStepDeletePlc = "Delete PLC Message";
inline constexpr const char* kStepCutPlc = "Cut PLC Message";
inline constexpr const char* kStepPastePlc = "Paste PLC Message";
inline constexpr const char* kStepAddFolder = "Add Local Folder";
inline constexpr const char* kStepAddLocal = "Add Local Message";
inline constexpr const char* kStepInsertFolder = "Insert Folder";
inline constexpr const char* kStepInsertLocal = "Insert Local Message";
// "Entry" covers a message as well as a folder; there is no separate name for deleting a folder.
inline constexpr const char* kStepDeleteLocal = "Delete Local Entry";
inline constexpr const char* kStepCutLocal = "Cut Local Message";
inline constexpr const char* kStepPasteLocal = "Paste Local Message";
inline constexpr const char* kStepEdit = "Message Edit";
inline constexpr const char* kStepImport = "Import Messages";

// Refusals and questions of the lists.
inline constexpr const char* kM001 =
    "Error M001: Unable to add a new Message/Folder.\n\nPossible cause: All the available %d "
    "messages have been programmed ";
// The limit is written out here as well as in kTotalCount and kNumberCaution, while kM001 takes it
// as an int argument. A different limit means editing these three texts too.
inline constexpr const char* kM003 =
    "Error M003: Cannot add a message with message number greater than 256.";
inline constexpr const char* kT001 = "Error T001: PLC Address count exceeds maximum limit";
inline constexpr const char* kDeleteMessage = "Delete current message?";
inline constexpr const char* kDeleteWithChildren =
    "Delete current message and all its \nsub messages?";
// Asks about the one edit still pending in the text pane; kSaveMessages asks about the changes to
// the messages as a whole.
inline constexpr const char* kSaveEdit =
    "You have made changes to the current message. Do you want to save them?";
inline constexpr const char* kSaveMessages = "Do you want to save the changes made to Messages?";

// The text pane.
inline constexpr const char* kMessageText = "Message Te&xt:";
// Takes one int, such as the length CParsedRichEdit reports, in which a marker counts as one
// character.
inline constexpr const char* kLengthFormat = "Message length: %d";
inline constexpr const char* kMessageNumber = "Message N&umber:";
inline constexpr const char* kAccept = "&Press to accept Message edit";
// The keys named in the three group captions are handled in CParsedRichEdit::keyPressEvent, so
// captions and key handling have to agree.
inline constexpr const char* kItem1Group = "DATA 1 (CTL + 1)";
inline constexpr const char* kItem2Group = "DATA 2 (CTL + 2)";
inline constexpr const char* kItem3Group = "DATA 3 (CTL + 3)";
inline constexpr const char* kItem1Address = "PLC Addr&ess:";
inline constexpr const char* kItem2Address = "PLC Addre&ss:";
inline constexpr const char* kItem3Address = "PL&C Address:";
inline constexpr const char* kItem1DataType = "Data T&ype:";
// Has no access key, unlike kItem1DataType: repeating the y on one screen would make that key
// ambiguous.
inline constexpr const char* kDataType = "Data Type:";
inline constexpr const char* kMin = "Min:";
inline constexpr const char* kMax = "Max:";
inline constexpr const char* kAccess = "Access:";
inline constexpr const char* kReadWrite = "Read/Write";
inline constexpr const char* kReadOnly = "Read Only";
inline constexpr const char* kBcd = "BCD";
inline constexpr const char* kBinary = "Binary";
inline constexpr const char* kPassword = "Pass&word Protection";
inline constexpr const char* kPasswordLocal = "Local";
inline constexpr const char* kPasswordPlc = "PLC";
inline constexpr const char* kDecimalPoint = "PLC controlled Deci&mal Point:";
inline constexpr const char* kDecimalPointAddress = "PLC &Address:";
inline constexpr const char* kManualDecimalNote =
    " ( Can manually type a decimal point into the data. )";
inline constexpr const char* kPreview = "Display preview";

// Refusals of an edit.
inline constexpr const char* kZ005 = "Error Z005:  The Maximum message length has exceeded.";
inline constexpr const char* kT003 = "Error T003: The value entered is invalid";
inline constexpr const char* kM002 =
    "Error M002:  Invalid message number or this message number has already been configured";
// A question, although it stands among the refusals, so it needs a way to answer no. For example,
// moving message 5 to 9 while 6 to 8 are unused leaves 5 to 8 as blank messages that count towards
// the 256.
inline constexpr const char* kNumberCaution =
    "CAUTION: When changing a message number to a higher number,\nall unused lower message "
    "numbers will be sent as \"blank\" messages\nwhen the program is transferred to the panel. "
    "Blank messages will be\ncounted as part of the maximum allowable messages (256 "
    "total)\n\nProceed?";
inline constexpr const char* kNotANumber = "Please enter an integer.";

// "Insert Message".
inline constexpr const char* kInsertTitle = "Insert Message";
// Takes two ints, the lowest number first: 1 and 12 give "between 1 and 12".
inline constexpr const char* kInsertPrompt = "&Enter a message number between %d and %d:";
inline constexpr const char* kM005 = "Error M005: Message number is out of range";
inline constexpr const char* kInsertHelp = "Help";

}  // namespace kalvo::editors::message_texts
