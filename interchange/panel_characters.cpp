/*
 * Converts between UTF-8, code points and the panel's 8-bit characters, where a byte's value is
 * its code point, and spells code points in hexadecimal for display.
 */
#include "interchange/panel_characters.h"

#include <cstdio>

namespace kalvo::interchange {

// One bad sequence makes the whole result empty. The lead byte gives the length and the first
// bits, and each following byte adds six: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses longer spellings than needed (C0 80 gives 0, below 0x80), surrogates, and values
        // past the end of Unicode, which a lead byte such as F5 can reach.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Does not check its input: a surrogate would be encoded into bytes that decodeUtf8 refuses.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string utf8FromPanel(std::string_view panelText) {
    std::string out;
    out.reserve(panelText.size());
    // Without the unsigned cast, bytes from 0x80 up would turn into huge code points where char is
    // signed.
    for (char byte : panelText) out += utf8(static_cast<unsigned char>(byte));
    return out;
}

std::string codePointName(char32_t character) {
    char name[16];
    // Pads to four digits but does not cut longer values: 0x41 gives "0041", 0x1F600 gives
    // "1F600".
    std::snprintf(name, sizeof name, "%04X", static_cast<unsigned>(character));
    return name;
}

}  // namespace kalvo::interchange
