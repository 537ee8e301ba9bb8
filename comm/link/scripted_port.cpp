/*
 * Plays a scripted far end in memory: each call records what it was given in the shared script and
 * answers from the script's flags and queued bytes. A write moves the next queued reply into the
 * readable bytes, which readByte then hands out one by one.
 */
#include "comm/link/scripted_port.h"

namespace kalvo {

void TVyPortScript::feed(std::span<const std::uint8_t> bytes, End end) {
    // Bytes join those still unread, but the new end replaces the old one and applies once all of
    // them are read.
    readable.insert(readable.end(), bytes.begin(), bytes.end());
    readEnd = end;
}

TVyScriptedPort::TVyScriptedPort(std::shared_ptr<TVyPortScript> script)
    : script_(std::move(script)) {}

TVyScriptedPort::~TVyScriptedPort() = default;

bool TVyScriptedPort::open(const std::string& name) {
    script_->openedName = name;
    return !script_->failOpen;
}

bool TVyScriptedPort::setTimeouts(const TVyPortTimeouts& timeouts) {
    script_->timeoutsSet.push_back(timeouts);
    return !script_->failTimeouts;
}

bool TVyScriptedPort::setLineSettings(std::int32_t speed) {
    script_->speedsSet.push_back(speed);
    return !script_->failLineSettings;
}

bool TVyScriptedPort::write(std::span<const std::uint8_t> bytes) {
    script_->written.emplace_back(bytes.begin(), bytes.end());
    // The reply becomes readable even when failWrite makes this write return false.
    if (!script_->replies.empty()) {
        TVyPortScript::Reply reply = std::move(script_->replies.front());
        script_->replies.pop_front();
        script_->feed(reply.bytes, reply.end);
    }
    return !script_->failWrite;
}

TVyBytePort::ReadResult TVyScriptedPort::readByte(std::uint8_t& byte) {
    TVyPortScript& script = *script_;
    if (script.readPos < script.readable.size()) {
        byte = script.readable[script.readPos++];
        return ReadResult::Byte;
    }
    // Reading at the end consumes nothing, so the same result repeats until more bytes are fed.
    return script.readEnd == TVyPortScript::End::Failed ? ReadResult::Failed : ReadResult::TimedOut;
}

void TVyScriptedPort::close() {
    script_->closed = true;
}

std::string TVyScriptedPort::refusedOutsideGroup() const {
    return script_->failOpen ? script_->refusedOutsideGroup : std::string();
}

}  // namespace kalvo
