/*
 * Runs commands against a simulated panel inside the test process. Each SimLink registers its
 * simulator under a fresh port name and opens a TVyXComm on that name, so a command passes through
 * the real link to the simulator. send() then sorts what comes back into acknowledgement, other
 * reply, link error or nothing. The simulator stays when the link is reopened, so what it has
 * stored carries over.
 */
#include "sim_link.h"

#include <atomic>

#include "comm/protocol/error_reply.h"
#include "comm/protocol/payload_frames.h"
#include "comm/link/port_registry.h"
#include "comm/protocol/std_reply.h"
#include "panelsim/sim_registration.h"

namespace kalvo::test {

void RawCmd::fillPayload(FrameBuffer& frame) const {
    putCommandPayload(frame, payload_);
}

SimLink::SimLink(const TVySimConfig& config, TVySimPort::Pace pace)
    : SimLink(std::make_shared<TVySimulator>(config), pace) {}

SimLink::SimLink(std::shared_ptr<TVySimulator> simulator, TVySimPort::Pace pace)
    : simulator_(std::move(simulator)), pace_(pace), name_(nextName()) {
    // Must come before reopen(), which opens the port by this name.
    sim_port::registerSimulator(name_, simulator_, pace_);
    reopen();
}

SimLink::~SimLink() {
    link_.reset();
    TVyPortRegistry::remove(name_);
}

void SimLink::reopen() {
    // Closes the old link first, so that two links never hold the port together.
    link_.reset();
    link_ = std::make_unique<TVyXComm>(name_, 9600, replies_);
}

std::string SimLink::nextName() {
    static std::atomic<int> counter{0};
    return "SIMTEST" + std::to_string(++counter);
}

Outcome SimLink::send(TVyXCmd& command) {
    Outcome outcome;
    outcome.reply = link_->transact(command);
    if (auto* ack = dynamic_cast<TVyStdResp*>(outcome.reply.get())) {
        outcome.kind = Outcome::Kind::Ack;
        outcome.code = ack->status();
    } else if (auto* error = dynamic_cast<TVyErrorResp*>(outcome.reply.get())) {
        outcome.kind = Outcome::Kind::LinkError;
        outcome.code = error->code();
    } else if (outcome.reply) {
        outcome.kind = Outcome::Kind::Reply;
    }
    return outcome;
}

Bytes patternBytes(std::size_t count, std::uint8_t seed) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // With seed 1, byte 0 is 1 and byte 50 is 350 + 1 + 1 = 352, cut to 96.
        bytes[i] = static_cast<std::uint8_t>((i * 7 + seed + i / 50) & 0xFF);
    }
    return bytes;
}

}  // namespace kalvo::test
