/*
 * Menu texts and status tips for the three interchange actions, kept apart from the code that
 * builds them.
 */
#pragma once

// The File menu's commands of the data interchange.

namespace kalvo::app::interchange_menu_texts {

// "&" marks the mnemonic. The three commands share a menu, so they use different letters: M, g and
// l.
inline constexpr const char* kExportMessages = "Export &Messages...";
inline constexpr const char* kImportMessages = "Import Messa&ges...";
inline constexpr const char* kCompareWithFile = "Compare with Fi&le...";
inline constexpr const char* kTipExport =
    "Write the selected panel's messages as a spreadsheet (CSV)";
inline constexpr const char* kTipImport =
    "Merge the messages of a spreadsheet (CSV) into the selected panel, or replace them";
inline constexpr const char* kTipCompare =
    "List what differs between this project and a project file";

}  // namespace kalvo::app::interchange_menu_texts
