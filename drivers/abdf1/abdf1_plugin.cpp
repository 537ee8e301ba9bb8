// Which of the three DF1 plug-ins this build is: ABDF1_VARIANT_ORVANE,
// ABDF1_VARIANT_PELLIX or ABDF1_VARIANT_SURRAT.
#include "drivers/abdf1/abdf1_address.h"
#include "drivers/abdf1/abdf1_attributes.h"
#include "drivers/abdf1/abdf1_grammar.h"
#include "drivers/abdf1/abdf1_texts.h"
#include "drivers/abdf1/abdf1_variant.h"
#include "drivers/kit/plugin_definition.h"

namespace kalvo::drivers {
namespace {

using namespace abdf1::texts;

// Fills in what the three plug-ins share, such as manufacturer, help file and encoded length, and
// takes the rest as arguments. The values are positional and must stay in the order PluginIdentity
// expects; swapping two neighbours of the same type, such as addressHelp and dialogHelp, would
// still compile.
constexpr PluginIdentity abIdentity(std::uint8_t model, const char* modelName,
                                    const char* protocolName, const char* driverImage,
                                    std::int32_t addressHelp, std::int32_t dialogHelp) {
    return PluginIdentity{1,
                          model,
                          0,
                          kManufacturer,
                          modelName,
                          protocolName,
                          kRevisionSuffix,
                          driverImage,
                          kHelpFile,
                          addressHelp,
                          dialogHelp,
                          abdf1::kEncodedLength,
                          6,
                          4,
                          2,
                          1,
                          1,
                          1,
                          1};
}

}  // namespace

// The preprocessor keeps one branch, and a build that defines none of the macros stops at the
// #error. If several are defined, the first in the order Orvane, Pellix, Surrat wins. The statics
// are built on the first call and live on after it, so the returned reference stays valid.
const PluginDefinition& thisPlugin() {
#if defined(ABDF1_VARIANT_ORVANE)
    // Declared ahead of the definition that receives it, since statics in a block are initialized
    // in order.
    static const abdf1::Abdf1Grammar grammar(abdf1::kOrvaneVariant);
    static const PluginDefinition definition{
        abIdentity(9, "SLC 500", "DF1(Full Duplex)", "AB_SLC5_DF1_FD", 0x30045, 0x30040), grammar,
        abdf1::kLayoutA, abdf1::fullDuplexDialog(kOrvaneTitle)};
#elif defined(ABDF1_VARIANT_PELLIX)
    // The one variant with a station prefix, paired with layout B.
    static const abdf1::Abdf1Grammar grammar(abdf1::kPellixVariant);
    static const PluginDefinition definition{
        abIdentity(4, "SLC 500/MicroLogix", "DF1(Half Duplex)", "AB_Slc5_Df1", 0x30015, 0x30010),
        grammar, abdf1::kLayoutB, abdf1::pellixDialog()};
#elif defined(ABDF1_VARIANT_SURRAT)
    static const abdf1::Abdf1Grammar grammar(abdf1::kSurratVariant);
    static const PluginDefinition definition{
        abIdentity(8, "MicroLogix", "DF1(Full Duplex)", "AB_ML_SLC5_DF1", 0x30035, 0x30030),
        grammar, abdf1::kLayoutA, abdf1::fullDuplexDialog(kSurratTitle)};
#else
#error "Define ABDF1_VARIANT_ORVANE, ABDF1_VARIANT_PELLIX or ABDF1_VARIANT_SURRAT"
#endif
    return definition;
}

}  // namespace kalvo::drivers
