// kalvoctl write: Write to Panel of the project file's current panel (or the
// one on --panel-port) over --port, with the trace "Write.txt".
#include "cli_commands.h"
#include "cli_context.h"
#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "model/completeness_check.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"
#include "panelsim/sim_registration.h"
#include "transfer_session.h"

namespace kalvo::cli {
namespace {

constexpr const char* kTraceName = "Write.txt";

// A text panel without local messages is not written: the notice, then the
// list of what is missing.
bool complete(const TVyPanel* panel, UserInteraction& ui) {
    const CompletenessReport report = checkCompleteness(panel);
    if (report.complete) return true;
    ui.showError(comm_texts::kIncompleteNotice, MessageIcon::Exclamation);
    std::string details;
    for (const std::string& text : report.texts) details += text;
    ui.show({details, MessageIcon::Information, MessageButtons::Ok, {}, {}});
    return false;
}

// Port "SIM" meets the model and PLC it is written for while it is empty.
struct SimHint {
    explicit SimHint(const TVyProject& project) {
        const TVyPanel* panel = project.currentPanel();
        const auto& attributes = project.plc().attributes;
        if (!panel || attributes.size() < 2) return;
        sim_port::setProjectHint(TVySimProjectHint{panel->model(), attributes[0], attributes[1]});
    }
    ~SimHint() { sim_port::setProjectHint(std::nullopt); }
};

}  // namespace

int runWrite(CliContext& context, const CommandArgs& args) {
    const TransferArguments arguments = parseTransferArguments(args, true, true, 1);
    TransferSession session(context);
    const auto document = session.openProject(arguments.positional.front());
    if (!document) return kExitFailure;
    TVyProject& project = *document->project();
    selectPanelPort(project, arguments.panelPort);

    session.openTrace(arguments.trace, kTraceName, true);
    if (!complete(project.currentPanel(), context.ui())) return kExitFailure;

    const SimHint hint(project);
    TVyCommJob job(TVyJobMode::Write, &project);
    if (!session.run(job, arguments.port)) return kExitFailure;
    context.ui().show(
        {comm_texts::kWriteSucceeded, MessageIcon::Information, MessageButtons::Ok, {}, {}});
    return kExitSuccess;
}

}  // namespace kalvo::cli
