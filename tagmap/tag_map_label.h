#pragma once

#include <string>

namespace kalvo {

// What the main screen's tag-map line shows for a map path: hidden with the
// "Change" button hidden and disabled while there is no map.
struct TagMapLabelState {
    bool visible = false;  // the label, and the "Change" button shown and enabled
    std::string text;

    bool operator==(const TagMapLabelState&) const = default;
};

// The file name of a map path: what follows the last folder separator.
std::string mapFileName(const std::string& path);
TagMapLabelState tagMapLabelFor(const std::string& path);

// The main screen's tag-map line, as the operations that change the map see it.
class TagMapLabel {
  public:
    virtual ~TagMapLabel() = default;
    virtual void apply(const TagMapLabelState& state) = 0;
    void show(const std::string& path) { apply(tagMapLabelFor(path)); }
};

}  // namespace kalvo
