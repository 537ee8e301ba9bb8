#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvo::interchange {

// The panel's characters are 8-bit: each byte stands for the character of
// the same code in Latin-1. Control codes (below U+0020, U+007F to U+009F)
// are no characters of a message, and the four highest codes mark data
// items in a text, so the characters a panel can show lie within U+0020 to
// U+00FB.
inline constexpr char32_t kFirstPanelCharacter = 0x20;
inline constexpr char32_t kLastPanelCharacter = 0xFB;

// `text` decoded from UTF-8; nothing when it is not UTF-8 (an overlong or
// cut-short sequence, a surrogate, a code beyond U+10FFFF).
std::optional<std::u32string> decodeUtf8(std::string_view text);

// The UTF-8 form of one character and of a panel text (every byte as its
// Latin-1 character).
std::string utf8(char32_t character);
std::string utf8FromPanel(std::string_view panelText);

// "U+00E9" style code of a character.
std::string codePointName(char32_t character);

inline bool isControlCharacter(char32_t character) {
    return character < kFirstPanelCharacter || (character >= 0x7F && character <= 0x9F);
}

inline bool panelCanShow(char32_t character) {
    return !isControlCharacter(character) && character <= kLastPanelCharacter;
}

}  // namespace kalvo::interchange
