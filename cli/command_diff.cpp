// kalvoctl diff: two project files compared as Verify compares the project
// on the PC with the panel's, one line per difference in Verify's words.
#include <cstdio>

#include "cli_commands.h"
#include "cli_context.h"
#include "comm/transfer/verify_differences.h"
#include "exit_codes.h"
#include "opened_project.h"
#include "usage_error.h"

namespace kalvo::cli {

int runDiff(CliContext& context, const CommandArgs& args) {
    if (args.size() != 2) throw UsageError("diff takes two project files");
    OpenedProject first(context);
    if (!first.open(args[0])) return kExitFailure;
    OpenedProject second(context);
    if (!second.open(args[1])) return kExitFailure;
    const std::vector<std::string> lines = listDifferences(first.project(), second.project());
    for (const std::string& line : lines) std::fprintf(context.out(), "%s\n", line.c_str());
    return lines.empty() ? kExitSuccess : kExitDifferences;
}

}  // namespace kalvo::cli
