/*
 * Passes the link's bytes one by one to the simulator and queues its answers for readByte().
 * Writing and reading fail before open(), after close() and once the panel has hung up. At
 * LineRate both directions are paced, each by its own pacer.
 */
#include "sim_port.h"

#include "simulator.h"

namespace kalvo {

TVySimPort::TVySimPort(std::shared_ptr<TVySimulator> simulator, Pace pace, TVyPaceClock& clock)
    : simulator_(std::move(simulator)), pace_(pace), toPanel_(0, clock), fromPanel_(0, clock) {}

TVySimPort::~TVySimPort() = default;

bool TVySimPort::open(const std::string&) {
    open_ = true;
    hungUp_ = false;
    pending_.clear();
    return true;
}

bool TVySimPort::setTimeouts(const TVyPortTimeouts&) {
    return open_;
}

bool TVySimPort::setLineSettings(std::int32_t speed) {
    // A speed is checked even when pacing is off, so a bad one fails at either pace.
    if (!open_ || speed <= 0) return false;
    if (pace_ == Pace::LineRate) {
        toPanel_.setBaud(speed);
        fromPanel_.setBaud(speed);
    }
    return true;
}

bool TVySimPort::write(std::span<const std::uint8_t> bytes) {
    if (!open_ || hungUp_) return false;
    const TVyLinePacer::TimePoint writtenAt = toPanel_.now();
    for (std::uint8_t byte : bytes) {
        toPanel_.awaitByte(writtenAt);
        TVySimAnswer answer = simulator_->takeByte(byte);
        if (answer.hangUp) {
            hungUp_ = true;
            // A hang-up also discards answers not yet read, and the remaining bytes of this write
            // never reach the panel.
            pending_.clear();
            return false;
        }
        pending_.insert(pending_.end(), answer.bytes.begin(), answer.bytes.end());
    }
    return true;
}

TVyBytePort::ReadResult TVySimPort::readByte(std::uint8_t& byte) {
    if (!open_ || hungUp_) return ReadResult::Failed;
    if (pending_.empty()) return ReadResult::TimedOut;
    // The panel answers once the command's last byte is in.
    fromPanel_.awaitByte(toPanel_.lineFreeAt());
    byte = pending_.front();
    pending_.pop_front();
    return ReadResult::Byte;
}

void TVySimPort::close() {
    open_ = false;
    pending_.clear();
}

}  // namespace kalvo
