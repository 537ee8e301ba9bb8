// kalvoctl address: validates and normalises one address text as the address
// screens do, and prints what would be stored.
#include <array>
#include <cstdio>

#include "cli_commands.h"
#include "cli_context.h"
#include "common/install_paths.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "model/address_descriptor.h"
#include "option_parser.h"
#include "plchost/driver_catalog.h"
#include "plchost/host_texts.h"
#include "plchost/plc_manager.h"
#include "plchost/plugin_library.h"
#include "plc_option.h"
#include "usage_error.h"

namespace kalvo::cli {
namespace {

constexpr std::array<OptionSpec, 3> kOptions{{
    {"--plc", true},
    {"--type", true},
    {"--access", true},
}};

// Data types 0..3 (BCD or binary, 16 or 32 bits); access 0..2.
constexpr long kDefaultType = 1;
constexpr long kDefaultAccess = 0;

// The fallback is returned as it is when the option is absent. A text that is no number, or one
// outside min..max, is a usage error: "--type 4" with the range 0..3 throws instead of being
// clamped.
long numberOption(const ParsedArguments& parsed, std::string_view name, long min, long max,
                  long fallback) {
    auto text = parsed.value(name);
    if (!text) return fallback;
    auto number = parseNumber(*text, min, max);
    if (!number) throw UsageError("bad value for " + std::string(name) + ": " + *text);
    return *number;
}

}  // namespace

// Wrong usage throws UsageError, while a plug-in that does not load or an address it rejects
// returns kExitFailure. The options are checked before catalog() is called, because that call
// waits for driver discovery and a typing mistake should not have to.
int runAddress(CliContext& context, const CommandArgs& args) {
    std::string error;
    auto parsed = parseArguments(args, kOptions, false, error);
    if (!parsed) throw UsageError(error);
    // This check is what allows the value of --plc to be dereferenced below.
    if (!parsed->has("--plc")) throw UsageError("--plc is required");
    if (parsed->positional.size() != 1) throw UsageError("give exactly one address text");

    const PlcCodes codes = plcCodes(*parsed->value("--plc"));
    const long type = numberOption(*parsed, "--type", 0, 3, kDefaultType);
    const long access = numberOption(*parsed, "--access", 0, 2, kDefaultAccess);

    const DriverEntry& driver = requireInstalledPlc(context.catalog(), codes.mfg, codes.model);
    TVyPlcManager2 plc(driver.path, context.ui());
    // The constructor gives no result, so a failed load shows only here, and it must be ruled out
    // before the plug-in is asked to validate.
    if (!plc.isLoaded()) {
        context.ui().showError(host_texts::pluginNotLoaded(withoutPluginSuffix(driver.path),
                                                           InstallPaths::pluginSuffix()));
        return kExitFailure;
    }
    AddressDescriptor descriptor;
    // A copy that goes in as typed and is rewritten in place, so what is printed below is the
    // normalised form.
    std::string text = parsed->positional.front();
    if (!plc.validateAndNormalise(descriptor, text, static_cast<std::int32_t>(access),
                                  static_cast<std::int32_t>(type), false)) {
        return kExitFailure;
    }
    // Written by length, so a percent sign in an address is not taken as a format.
    std::fwrite(text.data(), 1, text.size(), context.out());
    std::fputc('\n', context.out());
    return kExitSuccess;
}

}  // namespace kalvo::cli
