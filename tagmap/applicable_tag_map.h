#pragma once

#include "model/tag_maps.h"

namespace kalvo {

class TVyProject;

// The map the project's current panel draws its tag names from: the
// set-point map for the set-point model, the general map otherwise (and
// while no panel is selected).
TVyTagMap& applicableTagMap(TVyProject& project);
const TVyTagMap& applicableTagMap(const TVyProject& project);

}  // namespace kalvo
