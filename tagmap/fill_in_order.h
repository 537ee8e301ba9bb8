#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kalvo {

// Puts the values in place of the "%s" (or other placeholder) marks of
// `pattern`, in order. Only the pattern is searched, so a value that itself
// holds the placeholder stays as it is. Marks without a value stay too.
inline std::string fillInOrder(std::string_view pattern,
                               std::initializer_list<std::string_view> values,
                               std::string_view placeholder = "%s") {
    std::string result;
    auto value = values.begin();
    std::size_t at = 0;
    while (value != values.end()) {
        const std::size_t mark = pattern.find(placeholder, at);
        if (mark == std::string_view::npos) break;
        result.append(pattern.substr(at, mark - at)).append(*value++);
        at = mark + placeholder.size();
    }
    result.append(pattern.substr(at));
    return result;
}

}  // namespace kalvo
