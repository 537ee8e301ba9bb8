#pragma once

// What a driver plug-in provides to the kit.
//
// A plug-in is one kalvo_add_plc_plugin() target. Its sources define, exactly once,
//
//     const kalvo::drivers::PluginDefinition& kalvo::drivers::thisPlugin();
//
// returning a definition that lives as long as the library (a function-local
// static is the safe choice: the exports read it while the library loads).
// The definition holds:
//   - identity:   codes, names, driver image, help file and contexts, PLC_DETAILS sizes;
//   - grammar:    the AddressGrammar that validates and rebuilds address texts
//                 (messages through the CDexmor it is given, never directly);
//   - attributes: the attribute file layout (file length and one entry per byte);
//   - dialog:     the attribute dialog as data (controls, ranges, captions, hooks).
// The kit supplies all fourteen exports, the show-messages flag, the attribute
// file handling and the dialog engine; the plug-in writes no export itself.

#include "drivers/kit/address_grammar.h"
#include "drivers/kit/attribute_dialog_description.h"
#include "drivers/kit/attribute_layout.h"
#include "drivers/kit/plugin_identity.h"

namespace kalvo::drivers {

struct PluginDefinition {
    PluginIdentity identity;
    const AddressGrammar& grammar;
    AttributeLayout attributes;
    // helpFile nullptr / helpContext 0 fall back to the identity's help file and dialog context.
    AttributeDialogSpec dialog;
};

const PluginDefinition& thisPlugin();

}  // namespace kalvo::drivers
