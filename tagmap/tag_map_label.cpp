#include "tag_map_label.h"

#include "fill_in_order.h"
#include "tag_map_texts.h"

namespace kalvo {

std::string mapFileName(const std::string& path) {
    // Project files written on Windows name the map with backslashes; paths
    // chosen here use the platform's separator.
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

TagMapLabelState tagMapLabelFor(const std::string& path) {
    if (path.empty()) return {};
    return {true, fillInOrder(tag_map_texts::kLabel, {mapFileName(path)})};
}

}  // namespace kalvo
