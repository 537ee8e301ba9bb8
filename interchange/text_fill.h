#pragma once

#include <initializer_list>
#include <string>

#include "model/text_format.h"

namespace kalvo::interchange {

// `pattern` with "%1", "%2" ... replaced by `values` in order.
inline std::string fill(std::string pattern, std::initializer_list<std::string> values) {
    int index = 1;
    for (const std::string& value : values) {
        pattern = fillIn(std::move(pattern), "%" + std::to_string(index++), value);
    }
    return pattern;
}

}  // namespace kalvo::interchange
