/*
 * Prepares everything a panel command needs before a transfer job can run and tears it down
 * afterwards. A command parses its arguments, builds a session, opens or creates a project through
 * it, and hands a job to run(), which blocks until the worker has finished. Projects get raw
 * pointers to the session's PLC and tag map services, so the session has to outlive them. The
 * trace is opened separately and stays open across jobs until the session is destroyed.
 */
#include "transfer_session.h"

#include <QCoreApplication>

#include "cancel_signal.h"
#include "cli_context.h"
#include "comm/transfer/comm_job.h"
#include "comm/transfer/comm_worker.h"
#include "comm/link/trace_log.h"
#include "common/stderr_interaction.h"
#include "model/panel_catalog.h"
#include "model/project.h"
#include "model/project_document.h"
#include "panelsim/sim_registration.h"
#include "plchost/driver_catalog.h"
#include "plchost/model_plc_services.h"
#include "progress_bar.h"
#include "tagmap/korvo_tag_map_services.h"
#include "terminal.h"
#include "usage_error.h"

namespace kalvo::cli {
namespace {

constexpr std::int32_t kDefaultLinkSpeed = 9600;

constexpr OptionSpec kPortOption{"--port", true};
constexpr OptionSpec kPanelPortOption{"--panel-port", true};
constexpr OptionSpec kTraceOption{"--trace", true};

// Error texts to the message seam, progress to the bar (when there is one).
class CliObserver : public TVyCommObserver {
  public:
    CliObserver(UserInteraction& ui, ProgressBar* bar) : ui_(ui), bar_(bar) {}

    void progress(const TVyJobState& state) override {
        if (bar_) bar_->draw(state);
    }
    void error(const TVyJobState& state) override { ui_.showError(state.statusText); }

  private:
    UserInteraction& ui_;
    // Null when no bar is drawn; progress reports are then dropped.
    ProgressBar* bar_;
};

}  // namespace

struct TransferSession::Services {
    // The catalog is fetched through a callable, when the PLC services ask for it, not while the
    // session is built. The callable holds a reference, so the context must outlive the services.
    explicit Services(CliContext& context)
        : plc([&context]() -> const DriverCatalog& { return context.catalog(); }, context.ui()),
          tagMaps(context.ui()) {}

    // Qt SerialPort needs an application object; kalvoctl makes one only
    // for the commands that talk to a panel.
    int argc = 1;
    // QCoreApplication keeps referring to argc and argv after its constructor, so they are
    // members, declared before `application` and therefore destroyed after it.
    char name[16] = "kalvoctl";
    char* argv[2] = {name, nullptr};
    // Stays null when the process already had an application object.
    std::unique_ptr<QCoreApplication> application;
    ModelPlcServices plc;
    KorvoTagMapServices tagMaps;
};

TransferSession::TransferSession(CliContext& context)
    : context_(context), services_(std::make_unique<Services>(context)) {
    // Qt allows one application object per process, so an existing one is reused.
    if (!QCoreApplication::instance()) {
        services_->application =
            std::make_unique<QCoreApplication>(services_->argc, services_->argv);
    }
    sim_port::registerSim();
}

TransferSession::~TransferSession() {
    // Closes the trace only if this session opened it.
    if (traceOpen_) TVyTrace::close();
}

std::int32_t TransferSession::linkSpeed() const {
    return context_.options().baud.value_or(kDefaultLinkSpeed);
}

void TransferSession::openTrace(const std::optional<std::string>& path, const std::string& fallback,
                                bool versionComment) {
    TVyTrace::open(path.value_or(fallback));
    traceOpen_ = true;
    if (versionComment) TVyTrace::versionComment();
}

bool TransferSession::run(TVyCommJob& job, const std::string& port) {
    job.setPortName(port);
    job.setLinkSpeed(linkSpeed());
    std::unique_ptr<ProgressBar> bar;
    // Null for any other kind of message seam, which then gets no hook.
    auto* stderrUi = dynamic_cast<StderrInteraction*>(&context_.ui());
    if (!context_.options().quiet && isTerminal(stderr)) {
        bar = std::make_unique<ProgressBar>(job.mode(), stderr);
        // The hook refers to the local `bar`, so it has to be removed before run() returns.
        if (stderrUi) stderrUi->setBeforeMessage([&bar] { bar->stepAside(); });
    }
    CliObserver observer(context_.ui(), bar.get());
    job.setObserver(&observer);
    {
        // The inner scope ends the worker first, then the signal hook, both before the observer is
        // detached and destroyed.
        CancelOnSignal cancelOnSignal(job);
        TVyCommWorker worker(job, context_.ui());
        worker.start();
        worker.wait();
    }
    job.setObserver(nullptr);
    if (bar && stderrUi) stderrUi->setBeforeMessage({});
    // Read after the wait, when the worker is done with the job.
    return job.state().success;
}

std::unique_ptr<ProjectDocument> TransferSession::openProject(const std::string& path) {
    auto document =
        std::make_unique<ProjectDocument>(context_.ui(), &services_->plc, &services_->tagMaps);
    if (!document->open(path)) return nullptr;
    return document;
}

std::unique_ptr<TVyProject> TransferSession::scratchProject() {
    auto project = std::make_unique<TVyProject>(&services_->plc);
    project->addPanel(panel_model::VyDuo);
    return project;
}

TransferArguments parseTransferArguments(std::span<const std::string> args, bool panelPort,
                                         bool trace, std::size_t positionals,
                                         std::span<const OptionSpec> extra,
                                         ParsedArguments* parsedOut) {
    std::vector<OptionSpec> specs{kPortOption};
    if (panelPort) specs.push_back(kPanelPortOption);
    if (trace) specs.push_back(kTraceOption);
    specs.insert(specs.end(), extra.begin(), extra.end());
    std::string error;
    const auto parsed = parseArguments(args, specs, false, error);
    if (!parsed) throw UsageError(error);
    // Filled before the checks below, so the caller's copy is set even when one of them throws.
    if (parsedOut) *parsedOut = *parsed;

    TransferArguments arguments;
    const auto port = parsed->value(kPortOption.name);
    if (!port || port->empty()) throw UsageError("--port is required");
    arguments.port = *port;
    arguments.ports = parsed->values(kPortOption.name);
    if (const auto text = parsed->value(kPanelPortOption.name)) {
        // Accepts 1 to kMaxPanels; other text is a usage error.
        const auto number = parseNumber(*text, 1, kMaxPanels);
        if (!number) throw UsageError("bad value for --panel-port: " + *text);
        arguments.panelPort = static_cast<int>(*number);
    }
    arguments.trace = parsed->value(kTraceOption.name);
    arguments.positional = parsed->positional;
    if (arguments.positional.size() != positionals) {
        throw UsageError(positionals == 0 ? "no arguments expected"
                                          : "expected " + std::to_string(positionals) + " file");
    }
    return arguments;
}

void selectPanelPort(TVyProject& project, const std::optional<int>& port) {
    if (!port) return;
    const std::int32_t previous = project.portTable().selectedPort();
    project.portTable().setSelectedPort(*port);
    // The current panel follows the selected port, so selecting first is the test. On failure the
    // old selection is put back before throwing, leaving the project as it was.
    if (!project.currentPanel()) {
        project.portTable().setSelectedPort(previous);
        throw UsageError("the project has no panel on port " + std::to_string(*port));
    }
}

}  // namespace kalvo::cli
