/*
 * Converts between the panel's message bytes, where each digit position of a data item is one
 * marker byte, and the spreadsheet markup, where a run of positions is a group such as {1:###}.
 * Both directions are a single pass with an index that the branches advance themselves. Writing
 * cannot fail; reading collects its problems and carries on, so one pass reports several. Both
 * directions use kItemMarkers, so they agree on the marker of an item.
 */
#include "interchange/marker_syntax.h"

#include <algorithm>
#include <optional>

#include "interchange/interchange_texts.h"
#include "interchange/panel_characters.h"
#include "interchange/text_fill.h"
#include "model/message_markers.h"

namespace kalvo::interchange {
namespace {

namespace texts = interchange_texts;

// Indexed by item number less one; itemOfMarker() and groupPositions() rely on that order.
constexpr char kItemMarkers[] = {marker::DataItem1, marker::DataItem2, marker::DataItem3};

// Returns 1 to 3, or 0 for a byte that is no item marker, so the result also serves as a
// condition.
int itemOfMarker(char byte) {
    for (int item = 0; item < 3; ++item) {
        if (kItemMarkers[item] == byte) return item + 1;
    }
    return 0;
}

// Keeps the order of discovery: a character that occurs ten times is reported once, where it was
// first met.
void addOnce(std::vector<std::string>& problems, std::string problem) {
    if (std::find(problems.begin(), problems.end(), problem) == problems.end()) {
        problems.push_back(std::move(problem));
    }
}

std::string characterProblem(char32_t c) {
    if (isControlCharacter(c)) {
        return fill(texts::kControlCharacter, {codePointName(c)});
    }
    return fill(texts::kBadCharacter, {utf8(c), codePointName(c)});
}

// The marker bytes of a group's inside ("1:##.#"): the item, a colon, one
// "#" per position, and for item 1 at most one "." after a "#".
std::optional<std::string> groupPositions(const std::u32string& group) {
    // The size is checked first, so the three index reads stay in bounds. Requiring "#" in third
    // place means a point can never come before the first digit.
    if (group.size() < 3 || group[0] < U'1' || group[0] > U'3' || group[1] != U':' ||
        group[2] != U'#') {
        return std::nullopt;
    }
    const char digit = kItemMarkers[group[0] - U'1'];
    std::string positions;
    bool point = false;
    // "1:##.#" becomes two markers of item 1, the decimal point marker and one more marker of item
    // 1.
    for (std::size_t k = 2; k < group.size(); ++k) {
        if (group[k] == U'#') {
            positions += digit;
        } else if (group[k] == U'.' && group[0] == U'1' && !point) {
            positions += marker::DecimalPoint;
            point = true;
        } else {
            return std::nullopt;
        }
    }
    return positions;
}

}  // namespace

std::string markupFromPanelText(std::string_view panelText) {
    std::string markup;
    for (std::size_t i = 0; i < panelText.size();) {
        const char byte = panelText[i];
        if (const int item = itemOfMarker(byte)) {
            // A run of the item's positions; item 1's may hold its decimal
            // point after a digit ("{1:##.#}", "{1:###.}").
            markup += '{' + std::to_string(item) + ':';
            bool point = false;
            // Starts on the marker byte itself, so it consumes at least one byte and the outer
            // loop moves on without its own ++i. A marker of another item ends the run and opens a
            // group of its own.
            for (; i < panelText.size(); ++i) {
                if (panelText[i] == byte) {
                    markup += '#';
                } else if (item == 1 && !point && panelText[i] == marker::DecimalPoint) {
                    markup += '.';
                    point = true;
                } else {
                    break;
                }
            }
            markup += '}';
            continue;
        }
        // Reached only for a point that does not continue a run of item 1, since the loop above
        // takes the others.
        if (byte == marker::DecimalPoint) {
            markup += "{1:.}";
        } else if (byte == '{') {
            markup += "{{";
        } else {
            // Without the cast a byte from 0x80 up could be negative where char is signed, and
            // become a wrong code point.
            markup += utf8(static_cast<unsigned char>(byte));
        }
        ++i;
    }
    return markup;
}

PanelTextResult panelTextFromMarkup(const std::u32string& markup) {
    PanelTextResult result;
    for (std::size_t i = 0; i < markup.size();) {
        const char32_t c = markup[i];
        if (c == U'{') {
            // Must come before the search for a group: "{{1:#}" is the plain text "{1:#}", not a
            // data item.
            if (i + 1 < markup.size() && markup[i + 1] == U'{') {
                result.text += '{';
                i += 2;
                continue;
            }
            const std::size_t close = markup.find(U'}', i);
            if (close == std::u32string::npos) {
                addOnce(result.problems, texts::kLoneBrace);
                // Skips only the brace, so the characters after it are still checked.
                ++i;
                continue;
            }
            const std::u32string group = markup.substr(i + 1, close - i - 1);
            const std::optional<std::string> positions = groupPositions(group);
            if (!positions) {
                std::string shown;
                for (char32_t g : markup.substr(i, close - i + 1)) shown += utf8(g);
                addOnce(result.problems, fill(texts::kBadDataItem, {shown}));
            } else {
                result.text += *positions;
            }
            // Goes past the "}" for a bad group too; otherwise its characters would be read again
            // as text.
            i = close + 1;
            continue;
        }
        if (c == U'\n' || c == U'\r') {
            addOnce(result.problems, texts::kLineBreak);
        } else if (!panelCanShow(c)) {
            addOnce(result.problems, characterProblem(c));
        } else {
            result.text += static_cast<char>(c);
        }
        ++i;
    }
    // Rejected parts are missing from the text, so it stands for the cell only when there are no
    // problems.
    return result;
}

}  // namespace kalvo::interchange
