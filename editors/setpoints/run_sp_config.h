#pragma once

#include "editors/editor_factory.h"

namespace kalvo::editors {

// Runs "Vy-SP Configuration" modally on the panel of the context's port.
// True when the project changed (OK was pressed).
bool runSetPointEditor(EditorContext& context);

}  // namespace kalvo::editors
