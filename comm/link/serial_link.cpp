/*
 * Runs one command and reply at a time over a byte port: transact sends the frame, receives, and
 * lets the reply factory turn the result into a reply object. Failures to open, configure or write
 * clear usable_ and set errorText_, while failed receives only set lastLinkError_.
 */
#include "comm/link/serial_link.h"

#include "comm/comm_texts.h"
#include "comm/link/port_open_failure.h"
#include "comm/link/port_registry.h"
#include "comm/link/trace_log.h"

namespace kalvo {
namespace {

constexpr int kAttempts = 2;

}  // namespace

TVyXComm::TVyXComm(const std::string& portName, std::int32_t speed, const TVyReplyFactory& replies,
                   TVyProject* project, TVyPanel* panel)
    : replies_(replies),
      project_(project),
      panel_(panel),
      speed_(speed),
      port_(TVyPortRegistry::make(portName)) {
    portOpen_ = port_->open(portName);
    if (!portOpen_) {
        usable_ = false;
        errorText_ = portOpenFailureText(port_->refusedOutsideGroup());
        return;
    }
    // A port that opened but would not take the settings stays open until
    // the link goes.
    if (!configure()) {
        usable_ = false;
        errorText_ = comm_texts::kConfigurePortFailed;
    }
}

TVyXComm::~TVyXComm() {
    if (portOpen_) port_->close();
}

bool TVyXComm::configure() {
    if (!portOpen_) return false;
    timeouts_ = TVyPortTimeouts{};
    // The line settings are not tried when the port refuses the time-outs.
    return port_->setTimeouts(timeouts_) && port_->setLineSettings(speed_);
}

bool TVyXComm::setReadTimeout(int milliseconds) {
    if (!portOpen_) return false;
    // Worked on as a copy, so timeouts_ still matches the port when it refuses the change.
    TVyPortTimeouts changed = timeouts_;
    changed.readIntervalMs = milliseconds;
    changed.readTotalConstantMs = milliseconds;
    if (!port_->setTimeouts(changed)) return false;
    timeouts_ = changed;
    return true;
}

std::unique_ptr<TVyXResp> TVyXComm::transact(TVyXCmd& command) {
    TVyTrace::sentHeader();
    for (int attempt = 1;; ++attempt) {
        send(command);
        if (receive()) return replies_.replyFor(frame_, *this);
        // With kAttempts 2, a first failure loops round to send again and a second one ends here.
        // A write failure is not tested in this loop; the receive result alone decides.
        if (attempt == kAttempts) return replies_.replyForLinkError(lastLinkError_, *this);
    }
}

void TVyXComm::send(TVyXCmd& command) {
    const std::span<const std::uint8_t> bytes = command.buildFrame();
    TVyTrace::frame(bytes, command.traceMask());
    // The receive goes on all the same and normally ends in a time-out.
    if (!portOpen_ || !port_->write(bytes)) {
        usable_ = false;
        errorText_ = comm_texts::kWriteFailed;
    }
}

bool TVyXComm::receive() {
    // Drops the view of the previous frame, so a failed receive leaves an empty one.
    frame_ = {};
    if (!portOpen_) {
        // Reported as a time-out without touching the port, so transact handles a closed port like
        // a silent panel.
        lastLinkError_ = kLinkTimeout;
        return false;
    }
    const TVyReceiveOutcome outcome = receiveFrame(*port_, buffer_, &replies_);
    if (outcome.linkError != kLinkNoError) {
        lastLinkError_ = outcome.linkError;
        return false;
    }
    frame_ = outcome.frame;
    return true;
}

}  // namespace kalvo
