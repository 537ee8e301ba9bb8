#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kalvo {
class TVyProject;
}

namespace kalvo::interchange {

// The PLC's settings by name, in the order the plug-in lists them.
using PlcSettings = std::vector<std::pair<std::string, std::string>>;

// The whole project as readable text in UTF-8: one setting or message per
// line, each line saying what it belongs to ("panel 1: message 12: ..."),
// values in words, message texts in the spreadsheet's syntax, nothing
// encoded. The same project always gives the same text, and a change of one
// field changes one line. `plcSettings` are the attribute bytes by name
// (empty: every byte by its offset). The local password is told only as
// "set" or "none": this text ends up in diffs and logs.
std::string projectText(const TVyProject& project, const PlcSettings& plcSettings);

}  // namespace kalvo::interchange
