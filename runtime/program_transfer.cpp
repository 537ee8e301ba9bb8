#include "runtime/program_transfer.h"

#include <atomic>

#include "comm/comm_texts.h"
#include "comm/link/port_registry.h"
#include "comm/transfer/comm_job.h"
#include "comm/transfer/job_clock.h"
#include "comm/transfer/project_helper.h"
#include "model/panel.h"
#include "model/project.h"
#include "panelsim/sim_registration.h"
#include "panelsim/simulator.h"

namespace kalvo {
namespace {

// The largest memory a panel reports: the run must show the program, not a
// panel too small for it.
constexpr std::uint8_t kPanelMemoryKb = 255;

// The run's panel answers under a port name of its own while the two
// transfers run, so it never meets the user's "SIM".
class PrivatePanelPort {
  public:
    explicit PrivatePanelPort(std::shared_ptr<TVySimulator> panel)
        : name_("Test Run " + std::to_string(++serial_)) {
        sim_port::registerSimulator(name_, std::move(panel));
    }
    ~PrivatePanelPort() { TVyPortRegistry::remove(name_); }
    PrivatePanelPort(const PrivatePanelPort&) = delete;
    PrivatePanelPort& operator=(const PrivatePanelPort&) = delete;

    const std::string& name() const { return name_; }

  private:
    static inline std::atomic<int> serial_{0};
    std::string name_;
};

// Runs a transfer on this thread; the error text when it failed.
std::string run(TVyJobMode mode, TVyProject& project, const std::string& port,
                UserInteraction& ui) {
    TVyCommJob job(mode, &project);
    job.setPortName(port);
    TVyProjectHelper helper(job, ui, TVyJobClock::steady());
    helper.run();
    const TVyJobState state = job.state();
    if (state.success) return {};
    // A read that stops on a box of its own leaves no status text.
    return state.statusText.empty() ? comm_texts::kUnknownError : state.statusText;
}

}  // namespace

ProgramTransfer transferThroughPanel(const TVyProject& project, const TVyPanel& panel,
                                     UserInteraction& ui) {
    ProgramTransfer result;
    result.written = std::make_unique<TVyProject>(project.services());
    TVyProject& written = *result.written;
    written.plc() = project.plc();
    written.setTagNameMode(project.tagNameMode());
    written.tagMaps() = project.tagMaps();
    written.setTagMapPath(project.tagMapPath());
    written.putPanelCopy(panel);

    TVySimConfig config;
    config.identity.memoryKb = kPanelMemoryKb;
    auto simulated = std::make_shared<TVySimulator>(config);
    // An empty panel takes on the model and PLC of the project written to it.
    simulated->setProjectHint(sim_port::hintFor(written));
    const PrivatePanelPort port(simulated);

    result.error = run(TVyJobMode::Write, written, port.name(), ui);
    if (!result.error.empty()) return result;

    auto readBack = std::make_unique<TVyProject>(project.services());
    readBack->addPanel(panel_model::VyDuo);
    result.error = run(TVyJobMode::Read, *readBack, port.name(), ui);
    if (result.error.empty()) result.readBack = std::move(readBack);
    return result;
}

}  // namespace kalvo
