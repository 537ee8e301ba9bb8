#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "comm/link/pty_pair.h"
#include "panelsim/sim_config.h"
#include "panelsim/simulator.h"

namespace kalvo::test {

// A simulated panel served on a pseudo-terminal from inside the test, for
// what kalvo-panelsim cannot be asked to do: report a model no panel has,
// or tell the test the moment a command arrives.
class PtyPanel {
  public:
    explicit PtyPanel(const TVySimConfig& config);
    ~PtyPanel();
    PtyPanel(const PtyPanel&) = delete;
    PtyPanel& operator=(const PtyPanel&) = delete;

    bool ok() const { return pty_ != nullptr; }
    const std::string& device() const { return pty_->slavePath(); }
    TVySimulator& sim() { return *simulator_; }

    // Runs on the serving thread once a whole command frame has arrived,
    // before it is answered. Set before the first byte comes.
    void onCommand(std::function<void(std::uint8_t code)> hook) { hook_ = std::move(hook); }

  private:
    void serve();

    std::shared_ptr<TVySimulator> simulator_;
    std::unique_ptr<TVyPtyPair> pty_;
    std::function<void(std::uint8_t)> hook_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace kalvo::test
