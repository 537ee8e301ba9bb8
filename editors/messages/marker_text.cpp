/*
 * Works out edits of a message text in which single bytes stand for the digit positions of data
 * items. The steps take a text with its caret and return a new pair, leaving their input as it
 * was. Steps that could break the decimal-point rule end in normalised, which strips the points
 * and puts one back where it belongs.
 */
#include "editors/messages/marker_text.h"

#include <algorithm>

#include "model/message_markers.h"

namespace kalvo::editors::marker_edit {
namespace {

int length(const std::string& text) {
    return static_cast<int>(text.size());
}

// Removes every decimal point, keeping the caret on its character.
MarkerEdit stripDecimalPoints(MarkerEdit edit) {
    std::string kept;
    int caret = edit.caret;
    for (int at = 0; at < length(edit.text); ++at) {
        if (edit.text[at] == marker::DecimalPoint) {
            if (at < edit.caret) --caret;
            continue;
        }
        kept.push_back(edit.text[at]);
    }
    return {kept, caret};
}

}  // namespace

char itemMarker(int item) {
    switch (item) {
        case 1:
            return marker::DataItem1;
        case 2:
            return marker::DataItem2;
        default:
            return marker::DataItem3;
    }
}

int positions(const std::string& text, int item) {
    return static_cast<int>(marker::count(text, itemMarker(item)));
}

bool hasDecimalPoint(const std::string& text) {
    return marker::holds(text, marker::DecimalPoint);
}

MarkerEdit normalised(const MarkerEdit& edit) {
    if (!hasDecimalPoint(edit.text)) return edit;
    const auto last = edit.text.rfind(marker::DataItem1);
    MarkerEdit result = stripDecimalPoints(edit);
    if (last == std::string::npos) return result;
    // Searched again because stripping moves the characters. With D for a position of item 1 and P
    // for the point, DPD with the caret at 3 becomes DD with the caret at 2, then DDP. The caret
    // stays at 2, before the point, as only a caret beyond the insertion moves.
    const int after = static_cast<int>(result.text.rfind(marker::DataItem1)) + 1;
    result.text.insert(result.text.begin() + after, marker::DecimalPoint);
    if (result.caret > after) ++result.caret;
    return result;
}

std::optional<MarkerEdit> addPosition(const MarkerEdit& edit, int item, int limit) {
    if (length(edit.text) >= limit || positions(edit.text, item) >= int(kMaxDataItemDigits)) {
        return std::nullopt;
    }
    MarkerEdit result = edit;
    // The caret is brought into the text first, as inserting outside it would be undefined.
    result.caret = std::clamp(result.caret, 0, length(result.text));
    result.text.insert(result.text.begin() + result.caret, itemMarker(item));
    ++result.caret;
    result = normalised(result);
    if (item == 1) result.caret = static_cast<int>(result.text.rfind(marker::DataItem1)) + 1;
    return result;
}

MarkerEdit replaceWithPlain(const MarkerEdit& edit, int from, int to, const std::string& plain,
                            int limit) {
    // Erasing first makes the removed characters count as room: 18 characters with 3 replaced
    // under a limit of 20 leave 15, so up to 5 new ones fit and the rest is cut off.
    MarkerEdit result = erase(edit, from, to);
    const int room = std::max(0, limit - length(result.text));
    const std::string fitting = plain.substr(0, static_cast<std::size_t>(room));
    result.text.insert(static_cast<std::size_t>(result.caret), fitting);
    result.caret += length(fitting);
    return normalised(result);
}

MarkerEdit erase(const MarkerEdit& edit, int from, int to) {
    from = std::clamp(from, 0, length(edit.text));
    // With to never below from, a reversed range removes nothing.
    to = std::clamp(to, from, length(edit.text));
    MarkerEdit result = edit;
    result.text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    result.caret = from;
    return normalised(result);
}

std::optional<MarkerEdit> withDecimalPoint(const MarkerEdit& edit, int limit) {
    // A text that already has its point comes back unchanged, even at the limit.
    if (hasDecimalPoint(edit.text)) return edit;
    const auto last = edit.text.rfind(marker::DataItem1);
    if (last == std::string::npos || length(edit.text) >= limit) return std::nullopt;
    MarkerEdit result = edit;
    const int after = static_cast<int>(last) + 1;
    result.text.insert(result.text.begin() + after, marker::DecimalPoint);
    if (result.caret > after) ++result.caret;
    return result;
}

MarkerEdit withoutDecimalPoint(const MarkerEdit& edit) {
    return stripDecimalPoints(edit);
}

}  // namespace kalvo::editors::marker_edit
