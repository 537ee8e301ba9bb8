// kalvoctl write: Write to Panel of the project file's current panel (or the
// one on --panel-port) over --port, with the trace "Write.txt"; or over
// several ports side by side.
#include <algorithm>
#include <array>

#include "cli_commands.h"
#include "cli_context.h"
#include "cli_texts.h"
#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "common/user_interaction.h"
#include "exit_codes.h"
#include "model/completeness_check.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"
#include "model/text_format.h"
#include "panelsim/sim_registration.h"
#include "side_by_side_write.h"
#include "transfer_session.h"
#include "usage_error.h"

namespace kalvo::cli {
namespace {

constexpr const char* kTraceName = "Write.txt";
constexpr OptionSpec kLogOption{"--log", true};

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
    const std::array<OptionSpec, 1> extra{kLogOption};
    ParsedArguments parsed;
    const TransferArguments arguments = parseTransferArguments(args, true, true, 1, extra, &parsed);
    const bool sideBySide = arguments.ports.size() > 1 || parsed.has(kLogOption.name);
    for (auto port = arguments.ports.begin(); port != arguments.ports.end(); ++port) {
        if (port->empty()) throw UsageError("--port is required");
        if (std::find(arguments.ports.begin(), port, *port) != port) {
            throw UsageError(fillIn(cli_texts::kDuplicatePort, "%s", *port));
        }
    }
    TransferSession session(context);
    const auto document = session.openProject(arguments.positional.front());
    if (!document) return kExitFailure;
    TVyProject& project = *document->project();
    selectPanelPort(project, arguments.panelPort);

    if (sideBySide) {
        if (!complete(project.currentPanel(), context.ui())) return kExitFailure;
        const SimHint hint(project);
        return writeSideBySide(context, session, project,
                               {arguments.ports, arguments.positional.front(), arguments.trace,
                                parsed.value(kLogOption.name)});
    }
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
