#include "runtime/local_menu.h"

namespace kalvo {

LocalMenu::LocalMenu(const std::vector<RunMessage>& messages) {
    // The open folders from the root down; an item belongs to the innermost
    // one above its level (an item deeper than any open folder goes there too).
    std::vector<std::pair<int, std::size_t>> open;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const RunMessage& item = messages[i];
        if (item.plc) continue;
        while (!open.empty() && open.back().first >= item.level) open.pop_back();
        if (open.empty()) {
            root_.push_back(i);
        } else {
            children_[open.back().second].push_back(i);
            parents_[i] = open.back().second;
        }
        if (item.folder) open.emplace_back(item.level, i);
    }
}

const std::vector<std::size_t>& LocalMenu::entries(std::optional<std::size_t> folder) const {
    static const std::vector<std::size_t> none;
    if (!folder) return root_;
    const auto it = children_.find(*folder);
    return it == children_.end() ? none : it->second;
}

std::optional<std::size_t> LocalMenu::parent(std::size_t entry) const {
    const auto it = parents_.find(entry);
    if (it == parents_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::size_t> LocalMenu::first() const {
    if (root_.empty()) return std::nullopt;
    return root_.front();
}

}  // namespace kalvo
