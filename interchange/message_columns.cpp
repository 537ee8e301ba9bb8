/*
 * Looks up the words of spreadsheet cells in the small tables of message_columns.h, in both
 * directions, and lists them for messages. The searches are linear and the first match wins. No
 * match is an ordinary result, which the caller has to handle.
 */
#include "interchange/message_columns.h"

#include <algorithm>

namespace kalvo::interchange {
namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // Only A to Z are folded, whatever the locale.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

std::string wordOf(std::span<const Word> words, std::int32_t value) {
    for (const Word& word : words) {
        if (word.value == value) return word.text;
    }
    return {};
}

std::optional<std::int32_t> valueOf(std::span<const Word> words, std::string_view text) {
    text = trimmed(text);
    for (const Word& word : words) {
        if (equalIgnoringCase(word.text, text)) return word.value;
    }
    return std::nullopt;
}

std::string choices(std::span<const Word> words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The last word gets " or ", so two words give "BCD or Binary" without a comma.
        if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
        out += words[i].text;
    }
    return out;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Empty or all blanks: there is no first character to cut from.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace kalvo::interchange
