// The Tavlin plug-in: Veltro PLCs over Modbus RTU, addressed in Koyo notation.
#include "drivers/kit/plugin_definition.h"
#include "encoded_address.h"
#include "tavlin_attributes.h"
#include "tavlin_codes.h"
#include "tavlin_grammar.h"
#include "tavlin_texts.h"

namespace kalvo::drivers {

// Builds the definition on the first call and returns the same object afterwards. The grammar is
// declared first because the definition is constructed from it. The encoded length given here is
// the constant validate allocates by, so the two stay equal.
const PluginDefinition& thisPlugin() {
    using namespace tavlin::text;
    static const tavlin::TavlinGrammar grammar;
    static const PluginDefinition definition{
        PluginIdentity{tavlin::kMfgCode, tavlin::kModelCode, 0, kManufacturerName, kModelName,
                       kProtocolName, kRevisionSuffix, kDriverImageName, kHelpFileName, 0x30025, 0x30020,
                       static_cast<std::int32_t>(tavlin::kEncodedLength), 4, 2, 1, 5, 1, 0, 1},
        grammar, drivers::layout_c::kLayout, tavlin::attributeDialog()};
    return definition;
}

}  // namespace kalvo::drivers
