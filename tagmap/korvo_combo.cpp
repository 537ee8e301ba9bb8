/*
 * Builds a sorted copy of the map's names behind a blank entry and tracks the selection as an
 * index into it. Names are copied once at construction, while addresses are looked up in the map
 * on each call, so a name since removed from the map yields an empty address.
 */
#include "korvo_combo.h"

#include <algorithm>

namespace kalvo {
namespace {

// Folds ASCII letters only; other bytes stay as they are, whatever the locale.
char foldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compared as unsigned, bytes from 0x80 up sort after ASCII even where char is signed.
unsigned char foldedByte(char c) {
    return static_cast<unsigned char>(foldCase(c));
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldedByte(x) < foldedByte(y);
    });
}

bool beginsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char x, char y) { return foldCase(x) == foldCase(y); });
}

}  // namespace

KorvoComboModel::KorvoComboModel(const TVyTagMap& tagMap) : tagMap_(tagMap) {
    // The empty string sorts before every other name, so the blank entry stays at index 0, which
    // selectName relies on.
    entries_.emplace_back();
    for (const auto& entry : tagMap_.entries) entries_.push_back(entry.first);
    // Names equal but for letter case keep the map's order.
    std::stable_sort(entries_.begin(), entries_.end(), lessIgnoringCase);
}

void KorvoComboModel::selectName(const std::string& name) {
    if (name.empty()) {
        selected_ = 0;
        return;
    }
    // A shorter name sorts before its extensions, so with Pump and Pump1 in the list, "pump" finds
    // Pump, while "pump1" finds Pump1.
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&name](const auto& entry) {
        return beginsWithIgnoringCase(entry, name);
    });
    selected_ = found == entries_.end() ? kNoSelection : static_cast<int>(found - entries_.begin());
}

void KorvoComboModel::selectIndex(int index) {
    const bool inRange = index >= 0 && index < static_cast<int>(entries_.size());
    selected_ = inRange ? index : kNoSelection;
}

std::string KorvoComboModel::selectedName() const {
    return selected_ == kNoSelection ? std::string() : entries_[selected_];
}

std::string KorvoComboModel::selectedAddress() const {
    const std::string name = selectedName();
    if (name.empty()) return {};
    const auto found = tagMap_.entries.find(name);
    return found == tagMap_.entries.end() ? std::string() : found->second;
}

std::string KorvoComboModel::fieldText() const {
    return selectedName() + '\t' + selectedAddress();
}

}  // namespace kalvo
