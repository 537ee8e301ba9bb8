#pragma once

#include <string_view>

#include "model/tag_maps.h"

namespace kalvo {

// Tag types a map line may carry that the panels can use.
inline constexpr int kGeneralTagType = 5;   // both maps
inline constexpr int kSetPointTagType = 7;  // the set-point map only

// Reads the bytes of a Korvo map file into both maps: their entries are
// replaced, the first two lines become the header lines. Takes any bytes;
// lines that are not usable tag entries are skipped without a word.
void readMapText(std::string_view text, TVyTagMaps& maps);

// The tag type of a map line from the third line on (0 when it has none).
int mapLineTagType(std::string_view line);

}  // namespace kalvo
