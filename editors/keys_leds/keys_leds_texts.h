/*
 * Holds the wording that the dialog and its diagram share. The constants are inline, so the source
 * files that include them use one object of each. The arrays are read by position: the five-entry
 * ones by key or LED counted from 0, the mode lists by the mode number kept in the settings.
 * Changing an array's order therefore changes what the screen pairs up, not just how it reads.
 */
#pragma once

#include <QString>
#include <array>

// The texts of the Buttons / LEDs dialog, as the program shows them.
namespace kalvo::editors::keys_leds_texts {

inline const QString kTitle = QStringLiteral("Buttons / LEDs");
inline const QString kLedControl = QStringLiteral("LED Control");
inline const QString kButtonAction = QStringLiteral("Button Action");
// Entry i is shown above entry i of kLowBits, so LED 1 stands over BIT 0 and LED 5 over BIT 4.
inline const std::array<QString, 5> kLeds = {QStringLiteral("LED 1"), QStringLiteral("LED 2"),
                                             QStringLiteral("LED 3"), QStringLiteral("LED 4"),
                                             QStringLiteral("LED 5")};
inline const std::array<QString, 5> kKeys = {QStringLiteral("F1"), QStringLiteral("F2"),
                                             QStringLiteral("F3"), QStringLiteral("F4"),
                                             QStringLiteral("F5")};
inline const std::array<QString, 5> kLowBits = {QStringLiteral("BIT 0"), QStringLiteral("BIT 1"),
                                                QStringLiteral("BIT 2"), QStringLiteral("BIT 3"),
                                                QStringLiteral("BIT 4")};
// Octal numbers: 10 is 1 * 8 + 0 = 8 and 14 is 1 * 8 + 4 = 12 in decimal, which is the "Bit 8-12"
// of kOctalNote.
inline const std::array<QString, 5> kHighBits = {
    QStringLiteral("BIT 10"), QStringLiteral("BIT 11"), QStringLiteral("BIT 12"),
    QStringLiteral("BIT 13"), QStringLiteral("BIT 14")};
// The position is the stored mode: the dialog selects the entry at the stored number and writes
// back the number of the entry chosen. Reordering would give existing settings another meaning, so
// "By PLC" has to stay at 2.
inline const std::array<QString, 3> kLedModes = {QStringLiteral("By Button"),
                                                 QStringLiteral("By Button & Flash"),
                                                 QStringLiteral("By PLC")};
// Stored by position like kLedModes: Momentary is 0, Alternate 1 and the PLC release mode 2.
inline const std::array<QString, 3> kButtonModes = {QStringLiteral("Momentary"),
                                                    QStringLiteral("Alternate"),
                                                    QStringLiteral("Panel Set & PLC Release")};
// The "&" makes R the label's shortcut key; it moves the focus to the address field because the
// dialog sets that field as the label's buddy.
inline const QString kLedWord = QStringLiteral("LED (Bit &Read) PLC Word:");
inline const QString kButtonWord = QStringLiteral("Buttons (Bit &Write) PLC Word:");
inline const QString kOctalNote = QStringLiteral(
    "*Note: All bit designations are in octal (used by Koyo PLCs). Use Bit 8-12 for PLCs using "
    "decimal bit numbering system.");
inline const QString kHelp = QStringLiteral("Help");

// The diagram.
inline const QString kReleaseBits = QStringLiteral("PLC Button Release Bits:");
inline const std::array<QString, 5> kReleases = {QStringLiteral("REL 1"), QStringLiteral("REL 2"),
                                                 QStringLiteral("REL 3"), QStringLiteral("REL 4"),
                                                 QStringLiteral("REL 5")};
inline const QString kAcknowledgeBits = QStringLiteral("Panel acknowledge of PLC release bits");
inline const std::array<QString, 5> kAcknowledges = {
    QStringLiteral("ACK 1"), QStringLiteral("ACK 2"), QStringLiteral("ACK 3"),
    QStringLiteral("ACK 4"), QStringLiteral("ACK 5")};
inline const QString kAlternate = QStringLiteral("Alternate with\nPLC or button release:");
inline const QString kTwoMethods = QStringLiteral(
    "There are two methods of turning off the pushbutton:\n1. The operator may simply press the "
    "button.\n2. When the associated \"PLC Button Release bit\" turns on in the PLC.");
inline const QString kAcknowledgeNote = QStringLiteral(
    "Note: \"Panel acknowledge of PLC Release Bits\" informs the PLC that the PLC Button Release "
    "was completed.");
inline const QString kDiagramName = QStringLiteral("PLC button release bits");

}  // namespace kalvo::editors::keys_leds_texts
