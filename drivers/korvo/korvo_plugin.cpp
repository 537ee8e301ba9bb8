/*
 * Builds the Korvo plug-in's single definition on the first call to thisPlugin. Because both
 * objects are function-local statics, initialisers in other source files can call it during
 * loading, whatever order the files are initialised in.
 */
#include "drivers/kit/plugin_definition.h"
#include "encoded_address.h"
#include "korvo_attributes.h"
#include "korvo_codes.h"
#include "korvo_grammar.h"
#include "korvo_texts.h"

namespace kalvo::drivers {

const PluginDefinition& thisPlugin() {
    using namespace korvo::texts;
    static const korvo::KorvoGrammar grammar;
    static const PluginDefinition definition{
        PluginIdentity{korvo::kMfgCode, korvo::kModelCode, 0, kManufacturer, kModel,
                       kProtocolName, kRevisionSuffix, kDriverImage, kHelpFile, 0x30005, 0x30000,
                       static_cast<std::int32_t>(korvo::EncodedAddress::kLength), 4, 2, 1, 1, 1, 0,
                       0},
        grammar, drivers::layout_c::kLayout, korvo::attributeDialog()};
    return definition;
}

}  // namespace kalvo::drivers
