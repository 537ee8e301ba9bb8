#pragma once

#include <string>
#include <vector>

#include "model/tag_maps.h"

namespace kalvo {

// The tag-name list of an address field in tag-name mode, as the screens use
// it: a blank entry and the map's names, sorted with letter case ignored,
// selection by name prefix, and the field text "name<TAB>address".
class KorvoComboModel {
  public:
    static constexpr int kNoSelection = -1;

    // Filled from `tagMap` at once; the map must outlive the model.
    explicit KorvoComboModel(const TVyTagMap& tagMap);

    // What the list shows, in order; the blank entry is the first.
    const std::vector<std::string>& entries() const { return entries_; }

    // The first entry that begins with `name`, letter case ignored; nothing
    // when none does. An empty name selects the blank entry.
    void selectName(const std::string& name);
    void selectIndex(int index);
    int selectedIndex() const { return selected_; }

    // Empty when nothing or the blank entry is selected.
    std::string selectedName() const;
    // The map's address of the selected name (exact match); empty otherwise.
    std::string selectedAddress() const;
    // The selected name, a tab and its address; a lone tab for no selection.
    std::string fieldText() const;

  private:
    const TVyTagMap& tagMap_;
    std::vector<std::string> entries_;
    int selected_ = kNoSelection;
};

}  // namespace kalvo
