#pragma once

#include "common/user_interaction.h"

namespace kalvo {

// A message box as Dexmor and the plug-ins describe it: the text and one style
// word (icon bits | button bits). Unknown bits give no icon and an OK button.
Message messageFromStyle(const char* text, unsigned style);

}  // namespace kalvo
