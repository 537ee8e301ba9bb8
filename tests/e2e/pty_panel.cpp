/*
 * Serves a simulator on a pseudo-terminal from a thread of its own: bytes read go in one at a
 * time, and answers are written back. The thread starts only if the terminal opened. The
 * destructor sets stop_ and joins, which the short poll keeps quick.
 */
#include "pty_panel.h"

#include <array>
#include <vector>

namespace kalvo::test {
namespace {

constexpr int kPollMs = 20;

}  // namespace

PtyPanel::PtyPanel(const TVySimConfig& config)
    : simulator_(std::make_shared<TVySimulator>(config)), pty_(TVyPtyPair::open()) {
    if (pty_) thread_ = std::thread([this] { serve(); });
}

PtyPanel::~PtyPanel() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
}

void PtyPanel::serve() {
    std::array<std::uint8_t, 256> in{};
    std::size_t frames = 0;
    while (!stop_.load()) {
        const std::ptrdiff_t count = pty_->read(in, kPollMs);
        if (count < 0) return;
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const TVySimAnswer answer = simulator_->takeByte(in[static_cast<std::size_t>(i)]);
            const std::vector<std::uint8_t> received = simulator_->receivedCommands();
            // A longer list means that this byte completed a command, so the hook runs once for
            // it.
            if (received.size() > frames) {
                frames = received.size();
                if (hook_) hook_(received.back());
            }
            if (!answer.bytes.empty()) pty_->writeAll(answer.bytes);
        }
    }
}

}  // namespace kalvo::test
