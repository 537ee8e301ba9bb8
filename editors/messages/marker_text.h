#pragma once

#include <optional>
#include <string>

namespace kalvo::editors {

// Editing steps on a message text with data-item markers, apart from any
// widget: the text field applies them and shows the result. Every step keeps
// the decimal-point rule: the place exists only together with data item 1
// and stands directly after its last position.
struct MarkerEdit {
    std::string text;
    int caret = 0;  // index of the character the caret stands before

    bool operator==(const MarkerEdit&) const = default;
};

namespace marker_edit {

// The marker byte of data item 1, 2 or 3.
char itemMarker(int item);
// Digit positions of data item 1, 2 or 3 in `text`.
int positions(const std::string& text, int item);
bool hasDecimalPoint(const std::string& text);

// One position of `item` at the caret. Nothing when the text is already at
// `limit` or the item has all its positions. Data item 1 leaves the caret
// after its last position.
std::optional<MarkerEdit> addPosition(const MarkerEdit& edit, int item, int limit);
// Plain characters in place of [from, to), as many as fit within `limit`.
MarkerEdit replaceWithPlain(const MarkerEdit& edit, int from, int to, const std::string& plain,
                            int limit);
// Removes [from, to); the caret goes to `from`.
MarkerEdit erase(const MarkerEdit& edit, int from, int to);
// The decimal point moved behind the last position of item 1, or removed
// when item 1 has none; at most one. The caret keeps its character.
MarkerEdit normalised(const MarkerEdit& edit);
// Adds the decimal-point place; nothing when the text is at `limit`.
std::optional<MarkerEdit> withDecimalPoint(const MarkerEdit& edit, int limit);
MarkerEdit withoutDecimalPoint(const MarkerEdit& edit);

}  // namespace marker_edit
}  // namespace kalvo::editors
