#pragma once

#include <QString>
#include <array>

// The texts of the Panel System PLC Address Setup, as the program shows them.
namespace kalvo::editors::system_address_texts {

inline const QString kTitle = QStringLiteral("Panel System PLC Address Setup");

inline const std::array<QString, 4> kLineLabels = {
    QStringLiteral("Line &One:"), QStringLiteral("Line &Two:"), QStringLiteral("Line Th&ree:"),
    QStringLiteral("Line &Four:")};
inline const QString kPlcPassword = QStringLiteral("&PLC Password");
inline const QString kRegister = QStringLiteral("Register: ");
inline const QString kDataType = QStringLiteral("&DATA Type");
inline const QString kLocalPassword = QStringLiteral("&Local Password:");
inline const QString kEnableBeeper = QStringLiteral("Enable Beeper");
inline const QString kYes = QStringLiteral("Yes");
inline const QString kNo = QStringLiteral("No");
inline const QString kAddressFormatHelp =
    QStringLiteral("  Help  for          PLC          &Address        Format");
inline const QString kHelp = QStringLiteral("&Help");

// Headings of the two groups of fields.
inline const QString kLinesHeading = QStringLiteral("PLC Messages (Line Address) Setup:");
inline const QString kPasswordHeading = QStringLiteral("Password Setup (for Vy-DuoP only)");
// Column heading over the data type lists of the lines, and how a screen
// reader tells those lists apart.
inline const QString kDataTypeColumn = QStringLiteral("Data Type");
inline const QString kDataTypeOf = QStringLiteral("%1 data type");

// The explanatory diagram.
inline const QString kPlc = QStringLiteral("PLC:");
inline const QString kMessageLight = QStringLiteral("PLC Message Light");
inline const QString kValueToLine = QStringLiteral("A value of 4 to Line 1 PLC address");
inline const QString kPlcWrites =
    QStringLiteral("PLC writes the desired message number to the PLC address assigned to that line.");
inline const QString kMessageShown = QStringLiteral("Message 4 is Displayed on line1.");
inline const QString kLedIlluminates = QStringLiteral("PLC Message LED illuminates...");
inline const std::array<QString, 4> kProgrammedMessages = {
    QStringLiteral("  *    Programmed Message 1"), QStringLiteral("  *    Programmed Message 2"),
    QStringLiteral("  *    Programmed Message 3"), QStringLiteral("  *    Programmed Message 4")};
inline const QString kDiagramName = QStringLiteral("How PLC messages work");

// What the local password field refuses (the wording of the classic
// dialog framework's number check).
inline const char* const kEnterInteger = "Please enter an integer.";
inline const char* const kIntegerRange = "Please enter an integer between 0 and 65535.";

}  // namespace kalvo::editors::system_address_texts
