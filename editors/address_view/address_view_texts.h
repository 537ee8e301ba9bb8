#pragma once

#include <QString>

// The texts of View PLC addresses, as the program shows them. The item names
// and table headings come from the address listing it shares with the
// printout.
namespace kalvo::editors::address_view_texts {

inline const QString kTitle = QStringLiteral("View PLC addresses");
inline const QString kPanelGroup = QStringLiteral("Panel System PLC Addresses");
inline const QString kItem = QStringLiteral("Item");
inline const QString kMessageCount = QStringLiteral("Total Number of messages (OUT OF 256)");
inline const QString kProjectPlc = QStringLiteral("Project PLC(s)/controllers(s):");
inline const QString kProjectName = QStringLiteral("                     Project Name:");
inline const QString kEditSystemAddresses =
    QStringLiteral("&EDIT PANEL\n   SYSTEM\n       PLC\nADDRESSES");
inline const QString kPrint = QStringLiteral("&Print");
inline const QString kHelp = QStringLiteral("Help");
inline const QString kTableName = QStringLiteral("PLC addresses of the messages");
inline const QString kTableTip =
    QStringLiteral("Double-click a row, or press Enter on it, to edit its message");
// Per-user settings of the table's column widths ("Width 0", ...).
inline constexpr char kWidthsSection[] = "View Address Control";

}  // namespace kalvo::editors::address_view_texts
