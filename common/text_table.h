#pragma once

#include <initializer_list>
#include <string>
#include <unordered_map>

namespace kalvo {

// A module's user-visible texts by number, so that a TVyException can carry a
// number and the texts stay together in one place per module.
class TextTable {
public:
    TextTable(std::initializer_list<std::pair<const int, std::string>> entries) : texts_(entries) {}
    const std::string& text(int id) const {
        static const std::string missing;
        auto it = texts_.find(id);
        return it == texts_.end() ? missing : it->second;
    }
    bool contains(int id) const { return texts_.count(id) != 0; }

private:
    std::unordered_map<int, std::string> texts_;
};

}  // namespace kalvo
