#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvo::interchange {

// A message text as a spreadsheet holds it: the panel's characters in UTF-8,
// each run of a data item's digit positions as "{N:###}" (N the item, one
// "#" per position; in item 1 a "." after a digit for its PLC-controlled
// decimal point: "{1:###.}", "{1:##.#}"), and a "{" of the text doubled
// ("{{").
std::string markupFromPanelText(std::string_view panelText);

// The panel text of a cell in that syntax, or the reasons it has none.
struct PanelTextResult {
    std::string text;
    std::vector<std::string> problems;
};
PanelTextResult panelTextFromMarkup(const std::u32string& markup);

}  // namespace kalvo::interchange
