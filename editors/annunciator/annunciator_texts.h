#pragma once

#include <QString>
#include <array>

// The texts of the Annunciator Setup, as the program shows them.
namespace kalvo::editors::annunciator_texts {

inline const QString kTitle = QStringLiteral("Annunciator Setup");
inline const std::array<QString, 3> kLamps = {QStringLiteral("LAMP 1"), QStringLiteral("LAMP 2"),
                                              QStringLiteral("LAMP 3")};
// Box labels from top to bottom (white, red, amber, green): the lamp's first
// bit, then its second.
inline const std::array<QString, 4> kBoxFormats = {
    QStringLiteral("\n%1 = 0\n%2 = 0"), QStringLiteral("\n%1 = 1\n%2 = 0"),
    QStringLiteral("\n%1 = 1\n%2 = 1"), QStringLiteral("\n%1 = 0\n%2 = 1")};
inline const QString kBitName = QStringLiteral("BIT%1");
inline const QString kPlcReadWord = QStringLiteral("&PLC Read Word (Bits) :");
inline const QString kTagName = QStringLiteral("&Annunciator (Bit Read) Tag Name :");
inline const QString kHelp = QStringLiteral("Help");

}  // namespace kalvo::editors::annunciator_texts
