#pragma once

#include <string>
#include <vector>

namespace kalvo {

class TVyPanel;

struct CompletenessReport {
    bool complete = true;
    // The heading, then one text per missing item (each ends with a line feed).
    std::vector<std::string> texts;
};

// Whether `panel` may be written to a panel: a text panel needs at least one
// local message or folder; a set-point panel is always complete. No panel at
// all is reported like a text panel without local messages.
CompletenessReport checkCompleteness(const TVyPanel* panel);

}  // namespace kalvo
