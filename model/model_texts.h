#pragma once

// Every text the project model shows or writes, in one place.

namespace kalvo::model_texts {

inline constexpr char kErrorTitle[] = "Error";

// Project file.
inline constexpr char kFileSignature[] = "ZUL__949F5CA5_5E30_11D4_9913_008048B6AF27__ZUL";
inline constexpr char kTagFirstLine[] = "not used";
inline constexpr char kInvalidFile[] = "Error Z002: You are trying to read from an invalid file";
// Carried by number in the error object; "%1" takes the value read.
inline constexpr int kUnknownValueTypeId = 61578;
inline constexpr char kUnknownValueType[] =
    "Error Z006: Unknown value type (%1) encountered while loading project. Known values are "
    "0(BCD) and 1 (Binary)";
inline constexpr char kUnknownAccessType[] =
    "Error T007: Unknown access type specified for PLC Address.";
// Manufacturer and model codes in place of the two "%d".
inline constexpr char kPlcNotInstalled[] =
    "Error P007: PLC dll for this PLC (Manufacturer ID : %d, Model ID : %d)\nnot found in this "
    "system";

// Document commands.
inline constexpr char kImportInvalidFile[] = "You are trying to read from an invalid file";
inline constexpr char kExportFilter[] = "Kalvo Files (*.kvx)|*.kvx|All Files (*.*)|*.*||";
inline constexpr char kExportDefaultExtension[] = "kvx";
// "%s" takes the path.
inline constexpr char kSaveFailed[] = "Unable to save the project file %s";
inline constexpr char kIncompleteHeading[] = "The following items have not been configured:\n\n";
inline constexpr char kNoLocalMessages[] = "No Local Messages configured\n";

// Changing a panel's model to or from the set-point model.
inline constexpr char kModelChangeQuestion[] =
    "This operation will delete all the messages\nand addresses configured in the current "
    "project. Continue?\nChanging panels will not create a new project,\nif you would like to "
    "create a new project select NEW from the FILE menu.";

// Access types of a data item.
inline constexpr char kAccessReadWrite[] = "R/W";
inline constexpr char kAccessRead[] = "R";
inline constexpr char kAccessWrite[] = "W";

}  // namespace kalvo::model_texts
