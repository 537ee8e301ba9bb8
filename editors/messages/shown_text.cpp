/*
 * Converts message text between its 8-bit bytes and on-screen characters one for one, so a
 * position in one form is the same position in the other.
 */
#include "editors/messages/shown_text.h"

#include "editors/widgets/marker_colours.h"

namespace kalvo::editors {

QString shownText(const std::string& text) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(text.size()));
    for (char byte : text) {
        // The cast keeps bytes from 0x80 up from going negative where char is signed.
        const auto look = markerLook(static_cast<unsigned char>(byte));
        shown.append(look ? QChar::fromLatin1(look->shownAs) : QChar::fromLatin1(byte));
    }
    return shown;
}

std::string plainBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const char16_t code = c.unicode();
        // The marker bytes are not characters of a message.
        bytes.push_back(code < 0xFC ? static_cast<char>(code) : '?');
    }
    return bytes;
}

}  // namespace kalvo::editors
