// kalvoctl plcs: the installed drivers, one line each.
#include <cstdio>

#include "cli_commands.h"
#include "cli_context.h"
#include "exit_codes.h"
#include "plchost/driver_catalog.h"
#include "usage_error.h"

namespace kalvo::cli {

// An empty catalog prints nothing and still succeeds.
int runPlcs(CliContext& context, const CommandArgs& args) {
    if (!args.empty()) throw UsageError("plcs takes no arguments");
    for (const DriverEntry& driver : context.catalog().entries()) {
        // Tabs separate the four fields, so a driver name or path with spaces in it can still be
        // split off by a script.
        std::fprintf(context.out(), "%u\t%u\t%s\t%s\n", driver.mfgCode, driver.modelCode,
                     driver.name.c_str(), driver.path.c_str());
    }
    return kExitSuccess;
}

}  // namespace kalvo::cli
