#pragma once

// Every text the tag-map module shows or writes, in one place. "%s" takes the
// values named beside each text (fillInOrder puts them in).

namespace kalvo::tag_map_texts {

inline constexpr char kErrorTitle[] = "Error";

// The map path.
inline constexpr char kMapFileNotOpened[] = "Error T005: Unable to open map file %s";
inline constexpr char kProjectMapMissing[] =
    "Error T004: Unable to open tag map file : %s\nPlease choose the map file";

inline constexpr char kOpenMapTitle[] = "Open Tag Map File";
inline constexpr char kMapFilter[] = "Korvo Map Files (*.map)|*.map|All Files (*.*)|*.*||";

// The file name of the map.
inline constexpr char kLabel[] = "Tag map: %s";

// Conversion log lines: tag name and address text; tag name, map's name and
// address text; address text; one name.
inline constexpr char kEntryNotFound[] = "Error Tag map entry \"%s,%s\" not found in map file\n";
inline constexpr char kNameChanged[] = "Tag name \"%s\" changed to \"%s\" for address %s\n";
inline constexpr char kMultipleNames[] = "Multiple tag names found for the address \"%s\"\n";
inline constexpr char kMultipleNamesEntry[] = "\t%s\n";

// "Incomplete tag map": the map path.
inline constexpr char kIncompleteTitle[] = "Incomplete tag map";
inline constexpr char kIncompleteQuestion[] =
    "There are incompatiblities existing in the tag map file\n(%s) associated with this "
    "project.\n\nContinue?\n\nYes will clear all unresolved tags from the project.";
inline constexpr char kDetailsButton[] = "&Details...";

// The log window.
inline constexpr char kConversionLogTitle[] = "Korvo conversion log";
inline constexpr char kIncompleteDataTitle[] = "Unable to download";
inline constexpr char kLogFont[] = "Courier New";
inline constexpr int kLogFontHeight = 13;
inline constexpr char kSaveLogButton[] = "&Save log...";
inline constexpr char kLogFilter[] = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
inline constexpr char kLogDefaultExtension[] = "txt";
inline constexpr char kLogInitialName[] = "log";
// The path of a log file that could not be written.
inline constexpr char kLogNotSaved[] = "Unable to save the log file %s";

}  // namespace kalvo::tag_map_texts
