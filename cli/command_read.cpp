// kalvoctl read: Read from Panel over --port into a new single-panel project
// file, with the trace "Read.txt". An existing file is replaced only when
// the question is answered with OK (--yes).
#include <filesystem>

#include "cli_commands.h"
#include "cli_context.h"
#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "model/project.h"
#include "model/project_document.h"
#include "transfer_session.h"

namespace kalvo::cli {
namespace {

constexpr const char* kTraceName = "Read.txt";

}  // namespace

int runRead(CliContext& context, const CommandArgs& args) {
    const TransferArguments arguments = parseTransferArguments(args, false, true, 1);
    const std::string& path = arguments.positional.front();
    TransferSession session(context);
    session.openTrace(arguments.trace, kTraceName, true);

    std::error_code ignored;
    if (std::filesystem::exists(path, ignored) &&
        context.ui().ask(comm_texts::kOverwriteQuestion, MessageButtons::OkCancel,
                         MessageIcon::Exclamation) != MessageAnswer::Ok) {
        return kExitFailure;
    }

    std::shared_ptr<TVyProject> scratch = session.scratchProject();
    TVyCommJob job(TVyJobMode::Read, scratch.get());
    if (!session.run(job, arguments.port)) return kExitFailure;

    ProjectDocument document(context.ui(), nullptr);
    document.setProject(scratch);
    if (!document.save(path)) return kExitFailure;
    context.ui().show(
        {comm_texts::kReadSucceeded, MessageIcon::Information, MessageButtons::Ok, {}, {}});
    return kExitSuccess;
}

}  // namespace kalvo::cli
