/*
 * Answers questions about a key's name, model and index from one table and the order of PanelKey.
 * keyName() uses the enumerator as the table's index, while keyFromName() and modelKeys() walk the
 * table from the front. Function keys, keypad keys and digits are told apart by ranges of
 * enumerators, so reordering PanelKey changes the results here.
 */
#include "runtime/panel_keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kalvo {
namespace {

struct KeyEntry {
    PanelKey key;
    std::string_view name;
};

// Entries must stand in the order of PanelKey: Enter has the value 8, so keyName() looks for it in
// entry 8.
constexpr std::array<KeyEntry, 21> kKeys{{
    {PanelKey::F1, "F1"},       {PanelKey::F2, "F2"},       {PanelKey::F3, "F3"},
    {PanelKey::F4, "F4"},       {PanelKey::F5, "F5"},       {PanelKey::Up, "UP"},
    {PanelKey::Down, "DOWN"},   {PanelKey::Back, "BACK"},   {PanelKey::Enter, "ENTER"},
    {PanelKey::Clear, "CLR"},   {PanelKey::Point, "."},     {PanelKey::Digit0, "0"},
    {PanelKey::Digit1, "1"},    {PanelKey::Digit2, "2"},    {PanelKey::Digit3, "3"},
    {PanelKey::Digit4, "4"},    {PanelKey::Digit5, "5"},    {PanelKey::Digit6, "6"},
    {PanelKey::Digit7, "7"},    {PanelKey::Digit8, "8"},    {PanelKey::Digit9, "9"},
}};

bool sameLetters(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal() takes no end for b. The casts are needed
    // as std::toupper() is undefined for most negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool isFunctionKey(PanelKey key) {
    return key >= PanelKey::F1 && key <= PanelKey::F5;
}
// There is no upper bound: a key added after Digit9 would count as a keypad key too.
bool isKeypadKey(PanelKey key) {
    return key >= PanelKey::Clear;
}

}  // namespace

std::string_view keyName(PanelKey key) {
    return kKeys[static_cast<std::size_t>(key)].name;
}

std::optional<PanelKey> keyFromName(std::string_view name) {
    for (const KeyEntry& entry : kKeys) {
        if (sameLetters(entry.name, name)) return entry.key;
    }
    return std::nullopt;
}

bool modelHasKey(PANEL_TYPE model, PanelKey key) {
    const PanelModelInfo& info = panelModelInfo(model);
    // A model without display lines has no keys, whatever its other flags say.
    if (info.displayLines == 0) return false;
    // The set-point model has its four navigation keys and nothing else.
    if (isFunctionKey(key)) return !info.isSetPoint;
    if (isKeypadKey(key)) return info.isKeypad;
    return true;
}

std::vector<PanelKey> modelKeys(PANEL_TYPE model) {
    std::vector<PanelKey> keys;
    for (const KeyEntry& entry : kKeys) {
        if (modelHasKey(model, entry.key)) keys.push_back(entry.key);
    }
    return keys;
}

std::optional<int> functionKeyIndex(PanelKey key) {
    if (!isFunctionKey(key)) return std::nullopt;
    return static_cast<int>(key) - static_cast<int>(PanelKey::F1);
}

std::optional<int> digitOf(PanelKey key) {
    if (key < PanelKey::Digit0) return std::nullopt;
    return static_cast<int>(key) - static_cast<int>(PanelKey::Digit0);
}

}  // namespace kalvo
