#pragma once

#include <string>

namespace kalvo::test {

// Message texts written readably in tests: '1' '2' '3' stand for the data
// item positions, '.' for the decimal point. `readableText` turns a stored
// text back into that form.
inline std::string markerText(std::string readable) {
    for (char& c : readable) {
        if (c == '1') c = '\xFF';
        if (c == '2') c = '\xFE';
        if (c == '3') c = '\xFD';
        if (c == '.') c = '\xFC';
    }
    return readable;
}

inline std::string readableText(std::string text) {
    for (char& c : text) {
        if (c == '\xFF') c = '1';
        if (c == '\xFE') c = '2';
        if (c == '\xFD') c = '3';
        if (c == '\xFC') c = '.';
    }
    return text;
}

}  // namespace kalvo::test
