// kalvoctl firmware: Upgrade Firmware from an Intel HEX file over --port,
// with the trace "Write.txt". The final status line goes to stdout.
#include <cstdio>

#include "cli_commands.h"
#include "cli_context.h"
#include "comm/transfer/comm_job.h"
#include "exit_codes.h"
#include "transfer_session.h"

namespace kalvo::cli {
namespace {

constexpr const char* kTraceName = "Write.txt";

}  // namespace

int runFirmware(CliContext& context, const CommandArgs& args) {
    const TransferArguments arguments = parseTransferArguments(args, false, true, 1);
    TransferSession session(context);
    session.openTrace(arguments.trace, kTraceName, false);
    TVyCommJob job(TVyJobMode::Firmware, nullptr, arguments.positional.front());
    if (!session.run(job, arguments.port)) return kExitFailure;
    std::fprintf(context.out(), "%s\n", job.state().statusText.c_str());
    return kExitSuccess;
}

}  // namespace kalvo::cli
