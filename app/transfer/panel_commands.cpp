/*
 * Carries out the panel commands, from transfers and comparison to clearing, status and firmware.
 * A transfer builds a job on the command's stack and passes it to runJob(), which returns only
 * after the worker has ended, so the job and its project outlive their use. Reading and verifying
 * fill a scratch project, and the document stays untouched unless a read succeeds and differs.
 * Clearing and the status query show no progress dialog: they run under a wait cursor on the port
 * last stored.
 */
#include "app/transfer/panel_commands.h"

#include "app/app_services.h"
#include "app/document/kalvo_doc.h"
#include "app/startup/port_setting.h"
#include "app/transfer/comm_prog_dlg.h"
#include "app/transfer/panel_status_dlg.h"
#include "app/transfer/transfer_texts.h"
#include "app/transfer/upgrade_firmware_dlg.h"
#include "comm/comm_texts.h"
#include "comm/link/trace_log.h"
#include "comm/transfer/comm_job.h"
#include "comm/transfer/panel_maintenance.h"
#include "comm/transfer/verify_differences.h"
#include "common/user_interaction.h"
#include "model/completeness_check.h"
#include "model/project.h"
#include "panelsim/sim_registration.h"

namespace kalvo::app {
namespace {

namespace texts = comm_texts;

// The trace of one command, closed when the command ends.
class TraceSession {
  public:
    TraceSession(const char* fileName, bool versionComment) {
        TVyTrace::open(fileName);
        if (versionComment) TVyTrace::versionComment();
    }
    ~TraceSession() { TVyTrace::close(); }
    // A copy's destructor would close the trace while the command is still running.
    TraceSession(const TraceSession&) = delete;
    TraceSession& operator=(const TraceSession&) = delete;
};

// While a project is written, port "SIM" meets the panel it is written for.
class SimHint {
  public:
    explicit SimHint(const TVyProject& project) {
        sim_port::setProjectHint(sim_port::hintFor(project));
    }
    // The hint lives outside this object, so it has to be withdrawn on each way out of the
    // command; otherwise a later one on port "SIM" would still meet this project's panel.
    ~SimHint() { sim_port::setProjectHint(std::nullopt); }
    SimHint(const SimHint&) = delete;
    SimHint& operator=(const SimHint&) = delete;
};

void inform(UserInteraction& ui, const std::string& text) {
    ui.show(Message{text, MessageIcon::Information, MessageButtons::Ok, {}, {}});
}

}  // namespace

PanelCommands::PanelCommands(AppServices& services, PanelCommandScreens screens)
    : services_(services), screens_(std::move(screens)) {}

bool PanelCommands::runJob(TVyCommJob& job) {
    CCommProgDlg dialog(job, services_.ui, services_.linkSpeed, parent_);
    dialog.exec();
    // exec() can return while the worker is still finishing, and the job belongs to the caller,
    // who may destroy it as soon as this method returns.
    dialog.waitForWorker();
    // Called after a failure or a cancel too, since Start stores the port before the transfer
    // begins.
    if (portStored_) portStored_();
    // Taken from the job's state, not from the dialog's result code: a firmware dialog is closed
    // through reject() even when the download succeeded.
    return dialog.succeeded();
}

void PanelCommands::writeToPanel(CKalvoDoc& document) {
    const TraceSession trace(transfer_texts::kWriteTrace, true);
    TVyProject& project = *document.project();
    const CompletenessReport report = checkCompleteness(project.currentPanel());
    // An incomplete panel is turned away before a job exists, so nothing is sent.
    if (!report.complete) {
        showIncomplete(report);
        return;
    }
    // Has to stay in scope until runJob() returns, so that the hint stands for the whole transfer.
    const SimHint hint(project);
    TVyCommJob job(TVyJobMode::Write, &project);
    if (runJob(job)) inform(services_.ui, texts::kWriteSucceeded);
}

void PanelCommands::readFromPanel(CKalvoDoc& document) {
    const TraceSession trace(transfer_texts::kReadTrace, true);
    auto scratch = std::make_shared<TVyProject>(&services_.plc);
    // The scratch project starts from the document's current panel, so the question below is about
    // the content the user would lose.
    if (const TVyPanel* current = document.project()->currentPanel()) {
        scratch->putPanelCopy(*current);
    } else {
        scratch->addPanel(panel_model::VyDuo);
    }
    // An empty panel has nothing to overwrite and skips the question; an answer other than Ok
    // leaves before the transfer starts.
    if (!scratch->currentPanel()->isEmpty() &&
        services_.ui.ask(texts::kOverwriteQuestion, MessageButtons::OkCancel,
                         MessageIcon::Exclamation) != MessageAnswer::Ok) {
        return;
    }
    TVyCommJob job(TVyJobMode::Read, scratch.get());
    if (!runJob(job)) return;
    // Replacing counts the document as modified, so reading back an equal project leaves it alone.
    // The scratch project is handed over here and must not be used afterwards.
    if (!document.project()->equals(*scratch)) document.replaceProject(std::move(scratch));
    inform(services_.ui, texts::kReadSucceeded);
}

void PanelCommands::verifyPanel(CKalvoDoc& document) {
    const TraceSession trace(transfer_texts::kReadTrace, true);
    TVyProject scratch(&services_.plc);
    scratch.addPanel(panel_model::VyDuo);
    TVyCommJob job(TVyJobMode::Read, &scratch);
    if (!runJob(job)) return;

    // onPc is bound to what target hands out, so target must stay alive until the differences are
    // listed.
    const VerifyTarget target(*document.project());
    const TVyProject& onPc = target.project();
    if (onPc.equals(scratch)) {
        inform(services_.ui, texts::kVerifySame);
        return;
    }
    // The outcome, then what differs, as kalvoctl lists it.
    std::string log = std::string(texts::kVerifyDifferent) + "\n\n";
    for (const std::string& line : listDifferences(onPc, scratch)) log += line + "\n";
    showDifferences(log);
}

void PanelCommands::clearMemory() {
    if (services_.ui.ask(texts::kClearQuestion) != MessageAnswer::Yes) return;
    TVyClearOutcome outcome;
    {
        // The inner block ends the wait cursor before a message box with the outcome appears.
        const WaitCursor wait(services_.ui);
        outcome = clearPanelMemory(PortSetting::read(), services_.linkSpeed);
    }
    if (outcome.cleared) {
        inform(services_.ui, outcome.text);
    } else {
        services_.ui.showError(outcome.text);
    }
}

void PanelCommands::information() {
    TVyPanelStatus status;
    {
        const WaitCursor wait(services_.ui);
        status = readPanelStatus(PortSetting::read(), services_.linkSpeed);
    }
    // The id is missing when the status could not be read; the dereference below relies on this
    // test.
    if (!status.statusId) {
        services_.ui.showError(status.errorText);
        return;
    }
    CPanelStatusDlg dialog(*status.statusId, services_.drivers(), screens_.look, parent_);
    dialog.exec();
}

void PanelCommands::upgradeFirmware(CKalvoDoc* document) {
    const TraceSession trace(transfer_texts::kWriteTrace, false);
    CUpgdeFirmDlg choose(services_.ui, parent_);
    if (choose.exec() != QDialog::Accepted) return;
    TVyCommJob job(TVyJobMode::Firmware, document ? document->project().get() : nullptr,
                   choose.firmwarePath());
    // The result is not used: the dialog stays open after a firmware download and shows the
    // outcome in its own status line.
    runJob(job);
}

void PanelCommands::showIncomplete(const CompletenessReport& report) {
    if (screens_.incompleteNotice) {
        screens_.incompleteNotice(report, parent_);
        return;
    }
    // Without the notice screen the same report takes two boxes, first the notice and then its
    // texts joined into one.
    services_.ui.showError(texts::kIncompleteNotice, MessageIcon::Exclamation);
    std::string details;
    for (const std::string& text : report.texts) details += text;
    inform(services_.ui, details);
}

void PanelCommands::showDifferences(const std::string& text) {
    if (screens_.showLog) {
        screens_.showLog(text, parent_);
    } else {
        inform(services_.ui, text);
    }
}

}  // namespace kalvo::app
