// kalvoctl verify: reads the panel over --port and compares it with the
// project file (its current panel, or the one on --panel-port); lists on
// stdout what differs.
#include <cstdio>

#include "cli_commands.h"
#include "cli_context.h"
#include "comm/comm_texts.h"
#include "comm/transfer/comm_job.h"
#include "comm/transfer/verify_differences.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "model/project.h"
#include "model/project_document.h"
#include "transfer_session.h"

namespace kalvo::cli {
namespace {

constexpr const char* kTraceName = "Read.txt";

}  // namespace

// Reads the panel into a scratch project and compares that with the file's project, which is never
// saved here. Exit code 3 means that the panel was read and differs, 1 that the comparison did not
// take place.
int runVerify(CliContext& context, const CommandArgs& args) {
    const TransferArguments arguments = parseTransferArguments(args, true, true, 1);
    TransferSession session(context);
    const auto document = session.openProject(arguments.positional.front());
    if (!document) return kExitFailure;
    selectPanelPort(*document->project(), arguments.panelPort);
    // Built after selectPanelPort, so that it is made from the project with the panel from
    // --panel-port selected.
    const VerifyTarget target(*document->project());
    const TVyProject& project = target.project();
    session.openTrace(arguments.trace, kTraceName, true);

    const auto scratch = session.scratchProject();
    TVyCommJob job(TVyJobMode::Read, scratch.get());
    if (!session.run(job, arguments.port)) return kExitFailure;

    const Message same{
        comm_texts::kVerifySame, MessageIcon::Information, MessageButtons::Ok, {}, {}};
    // This comparison alone decides between success and kExitDifferences; the list below only
    // explains the result.
    if (project.equals(*scratch)) {
        context.ui().show(same);
        return kExitSuccess;
    }
    context.ui().show(
        {comm_texts::kVerifyDifferent, MessageIcon::Information, MessageButtons::Ok, {}, {}});
    // The notice goes through the user interaction and the differences go to the output stream,
    // one on each line.
    for (const std::string& line : listDifferences(project, *scratch)) {
        std::fprintf(context.out(), "%s\n", line.c_str());
    }
    return kExitDifferences;
}

}  // namespace kalvo::cli
