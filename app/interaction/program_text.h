#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace kalvo::app {

// The model keeps 8-bit texts; paths inside them are UTF-8, message texts
// may carry the marker bytes 0xFC..0xFF. A text that is valid UTF-8 is read
// as such, anything else as Latin-1, so neither kind is garbled.
QString programText(const std::string& text);

// A path as the model stores it.
std::string pathText(const QString& path);

// The dialog filters of a filter text in the classic form
// "Name (*.a)|*.a|All Files (*.*)|*.*||" (a text without "|" is taken as
// one filter as it stands).
QStringList dialogFilters(const std::string& filter);

}  // namespace kalvo::app
