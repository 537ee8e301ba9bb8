#pragma once

#include <QString>
#include <string>

namespace kalvo::editors {

// A message text as the lists and the text field show it: each marker byte
// as its stand-in digit ("1", "2", "3", "."), every other byte as Latin-1.
QString shownText(const std::string& text);

// The 8-bit form of a plain text typed on screen (Latin-1; characters
// beyond it become "?", never a marker byte).
std::string plainBytes(const QString& text);

}  // namespace kalvo::editors
