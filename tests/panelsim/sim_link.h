#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comm/protocol/block_transfer.h"
#include "comm/link/command_frame.h"
#include "comm/protocol/panel_replies.h"
#include "comm/link/serial_link.h"
#include "panelsim/sim_config.h"
#include "panelsim/sim_port.h"
#include "panelsim/simulator.h"

namespace kalvo::test {

using Bytes = std::vector<std::uint8_t>;

// A command with any payload at all, for what the program never sends.
class RawCmd : public TVyXCmd {
  public:
    RawCmd(std::uint8_t code, Bytes payload) : TVyXCmd(code), payload_(std::move(payload)) {}

  protected:
    void fillPayload(FrameBuffer& frame) const override;

  private:
    Bytes payload_;
};

// What came back for a command, as the sequences judge it.
struct Outcome {
    enum class Kind { Ack, Reply, LinkError, None };
    Kind kind = Kind::None;
    std::int32_t code = 0;  // the status of an Ack, the link error of a LinkError
    std::unique_ptr<TVyXResp> reply;

    bool ok() const { return kind == Kind::Ack && code == 0; }
};

// A link to a simulated panel of its own, registered under a port name of
// its own, through the real reply factory.
class SimLink {
  public:
    explicit SimLink(const TVySimConfig& config = {},
                     TVySimPort::Pace pace = TVySimPort::Pace::AtOnce);
    // A link to a panel the test already has.
    explicit SimLink(std::shared_ptr<TVySimulator> simulator,
                     TVySimPort::Pace pace = TVySimPort::Pace::AtOnce);
    ~SimLink();

    TVySimulator& sim() { return *simulator_; }
    TVyXComm& link() { return *link_; }
    // A new link, as the next operation opens one.
    void reopen();

    Outcome send(TVyXCmd& command);
    template <typename Reply>
    std::unique_ptr<Reply> ask(TVyXCmd& command) {
        std::unique_ptr<TVyXResp> reply = link_->transact(command);
        auto* typed = dynamic_cast<Reply*>(reply.get());
        if (!typed) return nullptr;
        reply.release();
        return std::unique_ptr<Reply>(typed);
    }

    // Sends `data` as a block transfer of `Command`; the outcome of the
    // first frame that was not acknowledged with status 0, or of the last.
    template <typename Command>
    Outcome sendBlocks(const Bytes& data) {
        Outcome outcome;
        for (const TVyBlock& block : planBlockTransfer(data.size())) {
            Command command(block, data);
            outcome = send(command);
            if (!outcome.ok()) break;
        }
        return outcome;
    }

  private:
    static std::string nextName();

    std::shared_ptr<TVySimulator> simulator_;
    TVySimPort::Pace pace_;
    std::string name_;
    TVyPanelReplies replies_;
    std::unique_ptr<TVyXComm> link_;
};

// `count` bytes that differ from block to block.
Bytes patternBytes(std::size_t count, std::uint8_t seed = 1);

}  // namespace kalvo::test
