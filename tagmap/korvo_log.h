#pragma once

#include <string>
#include <vector>

namespace kalvo {

class UserInteraction;

// The log window of a tag-map conversion (and of the "Incomplete data"
// notice) without its widgets: the text it shows and its "&Save log..." step.

// All messages in order, the marker bytes of message texts shown as 1, 2, 3
// and the full stop.
std::string korvoLogText(const std::vector<std::string>& messages);

// Asks for a file and writes `text` there; true when the window closes.
bool saveKorvoLog(UserInteraction& ui, const std::string& text);

}  // namespace kalvo
