// kalvoctl info: Information over --port: what the panel says about itself,
// one labelled field a line on stdout.
#include <cstdio>

#include "cli_commands.h"
#include "cli_context.h"
#include "comm/transfer/panel_maintenance.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "transfer_session.h"

namespace kalvo::cli {

int runInfo(CliContext& context, const CommandArgs& args) {
    const TransferArguments arguments = parseTransferArguments(args, false, false, 0);
    TransferSession session(context);
    const WaitCursor wait(context.ui());
    const TVyPanelStatus status = readPanelStatus(arguments.port, session.linkSpeed());
    if (!status.statusId) {
        context.ui().showError(status.errorText);
        return kExitFailure;
    }
    for (const auto& [label, value] : panelStatusFields(*status.statusId, context.catalog())) {
        std::fprintf(context.out(), "%s %s\n", label.c_str(), value.c_str());
    }
    return kExitSuccess;
}

}  // namespace kalvo::cli
