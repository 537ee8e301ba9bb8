/*
 * Connects simulated panels to the port registry. For "SIM", the factory builds a new simulator
 * for each port, gives it the kept memory file and the current project hint, and wraps it in a
 * port. The hint waits in a store guarded by a mutex.
 */
#include "sim_registration.h"

#include <QDir>
#include <mutex>

#include "comm/link/port_registry.h"
#include "common/settings_store.h"
#include "model/project.h"
#include "simulator.h"

namespace kalvo::sim_port {
namespace {

struct HintStore {
    std::mutex lock;
    std::optional<TVySimProjectHint> hint;
};

// Built on first use, so it is ready whichever caller comes first.
HintStore& hintStore() {
    static HintStore store;
    return store;
}

std::optional<TVySimProjectHint> currentHint() {
    std::lock_guard guard(hintStore().lock);
    return hintStore().hint;
}

// Switching the simulated panel on: as it was left, or new.
std::unique_ptr<TVyBytePort> makeSimPort() {
    const std::string path = memoryPath();
    QDir().mkpath(QString::fromStdString(UserSettings().folder()));
    auto simulator = std::make_shared<TVySimulator>();
    simulator->keepMemoryIn(path);
    // Copied when the port is made: a hint set later reaches only ports made after it.
    simulator->setProjectHint(currentHint());
    return std::make_unique<TVySimPort>(std::move(simulator));
}

}  // namespace

void registerSim() {
    TVyPortRegistry::add(kPortName, makeSimPort);
}

std::string memoryPath() {
    return QDir(QString::fromStdString(UserSettings().folder()))
        .filePath(kMemoryFileName)
        .toStdString();
}

void setProjectHint(const std::optional<TVySimProjectHint>& hint) {
    std::lock_guard guard(hintStore().lock);
    hintStore().hint = hint;
}

std::optional<TVySimProjectHint> hintFor(const TVyProject& project) {
    const TVyPanel* panel = project.currentPanel();
    if (!panel) return std::nullopt;
    const std::vector<std::uint8_t>& attributes = project.plc().attributes;
    TVySimProjectHint hint;
    hint.model = panel->model();
    // With fewer than two attribute bytes both codes stay 0, and the model is still given.
    if (attributes.size() >= 2) {
        hint.plcMfgCode = attributes[0];
        hint.plcModelCode = attributes[1];
    }
    return hint;
}

// The registered factory shares ownership, so the simulator outlives the caller's pointer.
void registerSimulator(const std::string& name, std::shared_ptr<TVySimulator> simulator,
                       TVySimPort::Pace pace) {
    TVyPortRegistry::add(
        name, [simulator, pace] { return std::make_unique<TVySimPort>(simulator, pace); });
}

}  // namespace kalvo::sim_port
