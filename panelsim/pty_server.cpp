/*
 * Moves bytes between the pseudo-terminal and the simulator, each direction through its own pacer.
 * open() has to succeed before serve(), which without a terminal only waits for stop(). As serve()
 * blocks, stop() has to come from another thread.
 */
#include "pty_server.h"

#include "comm/link/pty_pair.h"
#include "simulator.h"

namespace kalvo {
namespace {

// How often a quiet line looks whether it should stop.
constexpr int kPollMs = 100;

}  // namespace

TVySimPtyServer::TVySimPtyServer(std::shared_ptr<TVySimulator> simulator, std::int32_t baud)
    : simulator_(std::move(simulator)), toPanel_(baud), fromPanel_(baud) {}

TVySimPtyServer::~TVySimPtyServer() = default;

bool TVySimPtyServer::open(std::string& error) {
    pty_ = TVyPtyPair::open(&error);
    if (!pty_) return false;
    devicePath_ = pty_->slavePath();
    return true;
}

void TVySimPtyServer::serve() {
    std::uint8_t chunk[256];
    while (pty_ && !stopping_) {
        const std::ptrdiff_t count = pty_->read(chunk, kPollMs);
        if (count < 0) break;
        // One time serves the whole chunk; the pacer spaces the bytes out. On an idle line at 9600
        // baud, three bytes are due about 1.04, 2.08 and 3.12 ms after it.
        const TVyLinePacer::TimePoint readAt = toPanel_.now();
        // pty_ is tested for each byte because answer() may hang up in mid-chunk.
        for (std::ptrdiff_t i = 0; pty_ && i < count; ++i) answer(chunk[i], readAt);
    }
    waitForStop();
}

void TVySimPtyServer::answer(std::uint8_t byte, TVyLinePacer::TimePoint readAt) {
    toPanel_.awaitByte(readAt);
    const TVySimAnswer reply = simulator_->takeByte(byte);
    if (reply.hangUp) {
        hangUp();
        return;
    }
    if (reply.bytes.empty()) return;
    if (!fromPanel_.paced()) {
        pty_->writeAll(reply.bytes);
        return;
    }
    const TVyLinePacer::TimePoint commandInAt = toPanel_.lineFreeAt();
    for (std::uint8_t out : reply.bytes) {
        fromPanel_.awaitByte(commandInAt);
        pty_->writeAll({&out, 1});
    }
}

void TVySimPtyServer::hangUp() {
    // Closing both ends is what a link sees of a cable pulled out.
    pty_.reset();
}

void TVySimPtyServer::stop() {
    {
        // Without the lock, the flag could be set and notified between waitForStop()'s test and
        // its wait, and the wake-up would be lost.
        std::lock_guard guard(stopLock_);
        stopping_ = true;
    }
    stopped_.notify_all();
}

void TVySimPtyServer::waitForStop() {
    std::unique_lock guard(stopLock_);
    stopped_.wait(guard, [this] { return stopping_.load(); });
}

}  // namespace kalvo
