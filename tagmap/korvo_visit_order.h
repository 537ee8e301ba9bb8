#pragma once

#include "model/message.h"

namespace kalvo {

class TVyProject;

// The order in which a tag-map check meets the addresses of a project, panel
// after panel: LED and button words (text models), the annunciator word and
// PLC password register (model 3), the line registers from the last in use
// down to the first, then every message's data items.
void visitKorvoOrder(TVyProject& project, const AddressVisitor& visit);

}  // namespace kalvo
