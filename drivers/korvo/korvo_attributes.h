#pragma once

#include "dexmor/dexmor.h"
#include "drivers/kit/attribute_dialog_description.h"
#include "drivers/kit/attribute_layout.h"
#include "drivers/kit/layout_c.h"

// The Korvo attribute file (layout C) and the dialog that edits it.
namespace kalvo::drivers::korvo {

// Help file and context come from the identity.
AttributeDialogSpec attributeDialog();

}  // namespace kalvo::drivers::korvo
