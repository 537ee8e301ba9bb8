#pragma once

#include <map>
#include <string>

namespace kalvo {

// A Korvo tag map: tag name to address text, in byte-wise name order, with
// the two header lines of the map file it came from. The project keeps the
// tables; reading map files and checking addresses against them is the
// tag-map module's work.
struct TVyTagMap {
    std::map<std::string, std::string> entries;
    std::string headerLine1;
    std::string headerLine2;

    bool operator==(const TVyTagMap&) const = default;
};

struct TVyTagMaps {
    TVyTagMap general;   // tag type 5: text panels
    TVyTagMap setPoint;  // tag types 5 and 7: the set-point model

    bool operator==(const TVyTagMaps&) const = default;
};

}  // namespace kalvo
