#pragma once

#include "model/panel_catalog.h"

namespace kalvo {

class TVyProject;
class UserInteraction;

// Gives the current panel another model, keeping what the new model can use.
// To or from the set-point model the messages go, and the user is asked first
// when there are any. True when the panel was replaced.
bool changeCurrentPanelModel(TVyProject& project, PANEL_TYPE newModel, UserInteraction& ui);

}  // namespace kalvo
