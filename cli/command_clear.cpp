// kalvoctl clear: Clear Memory over --port, after the question (--yes
// answers it).
#include "cli_commands.h"
#include "cli_context.h"
#include "comm/comm_texts.h"
#include "comm/transfer/panel_maintenance.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "transfer_session.h"

namespace kalvo::cli {

int runClear(CliContext& context, const CommandArgs& args) {
    // Parsed first, so that wrong usage is reported before the user is asked anything.
    const TransferArguments arguments = parseTransferArguments(args, false, false, 0);
    TransferSession session(context);
    // Anything but Yes ends the command before the panel is contacted, and with a failure code, so
    // a script can tell that nothing was cleared.
    if (context.ui().ask(comm_texts::kClearQuestion) != MessageAnswer::Yes) {
        return kExitFailure;
    }
    const WaitCursor wait(context.ui());
    const TVyClearOutcome outcome = clearPanelMemory(arguments.port, session.linkSpeed());
    // The outcome carries its text in both cases, as the error here and as the confirmation below.
    if (!outcome.cleared) {
        context.ui().showError(outcome.text);
        return kExitFailure;
    }
    context.ui().show({outcome.text, MessageIcon::Information, MessageButtons::Ok, {}, {}});
    return kExitSuccess;
}

}  // namespace kalvo::cli
