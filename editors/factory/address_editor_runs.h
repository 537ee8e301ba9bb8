#pragma once

#include "editors/editor_factory.h"

namespace kalvo::editors {

// The editors of a panel's system addresses, keys and LEDs, annunciator and
// address database, run modally on the panel of the context's port. True
// when the project changed: Buttons / LEDs and Annunciator Setup closed with
// OK, or a system address setup (on its own or from the database view) that
// stored its fields.
bool runAddressEditor(EditorKind kind, EditorContext& context);

}  // namespace kalvo::editors
