#pragma once

#include <string>
#include <string_view>

namespace kalvo {

// Puts `value` in place of the first `placeholder` of `pattern` ("%d", "%s", "%1").
inline std::string fillIn(std::string pattern, std::string_view placeholder,
                          std::string_view value) {
    if (auto at = pattern.find(placeholder); at != std::string::npos) {
        pattern.replace(at, placeholder.size(), value);
    }
    return pattern;
}

inline std::string fillIn(std::string pattern, std::string_view placeholder, long long value) {
    return fillIn(std::move(pattern), placeholder, std::to_string(value));
}

}  // namespace kalvo
