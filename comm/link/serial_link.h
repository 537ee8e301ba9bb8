#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "comm/link/byte_port.h"
#include "comm/link/command_frame.h"
#include "comm/link/frame_receiver.h"
#include "comm/link/reply_factory.h"
#include "comm/link/reply_frame.h"

namespace kalvo {

class TVyProject;
class TVyPanel;

// The PC end of the serial connection to one panel, alive for one operation.
// Construction opens and configures the port; test usable() afterwards and
// report errorText() when it is false. Used by one thread at a time.
class TVyXComm {
  public:
    // `speed` is the application's panel-link speed. The project and panel,
    // either of which may be absent, are handed to replies that build records.
    TVyXComm(const std::string& portName, std::int32_t speed, const TVyReplyFactory& replies,
             TVyProject* project = nullptr, TVyPanel* panel = nullptr);
    virtual ~TVyXComm();
    TVyXComm(const TVyXComm&) = delete;
    TVyXComm& operator=(const TVyXComm&) = delete;

    bool usable() const { return usable_; }
    const std::string& errorText() const { return errorText_; }
    // The reason of the last failed receive; a later success leaves it.
    std::int32_t lastLinkError() const { return lastLinkError_; }
    TVyProject* project() const { return project_; }
    TVyPanel* panel() const { return panel_; }

    // Sends the command and returns the factory's reply (none for a code it
    // does not know). A failed receive is retried once, by sending the
    // command again; a second failure gives the factory's link-error reply.
    std::unique_ptr<TVyXResp> transact(TVyXCmd& command);

    // For waiting on a restarting panel: sets the read interval and the read
    // constant, leaves the other time-outs. configure() restores them all.
    bool setReadTimeout(int milliseconds);
    bool configure();

  private:
    void send(TVyXCmd& command);
    bool receive();

    const TVyReplyFactory& replies_;
    TVyProject* project_;
    TVyPanel* panel_;
    std::int32_t speed_;
    std::unique_ptr<TVyBytePort> port_;
    bool portOpen_ = false;
    TVyPortTimeouts timeouts_;
    TVyReceiveBuffer buffer_{};
    std::span<const std::uint8_t> frame_;
    std::string errorText_;
    bool usable_ = true;
    std::int32_t lastLinkError_ = kLinkNoError;
};

}  // namespace kalvo
