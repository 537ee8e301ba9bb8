#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "comm/link/byte_port.h"
#include "line_pacer.h"

namespace kalvo {

class TVySimulator;

// The simulated panel as a byte port, in the same process as the link. The
// reply is ready as soon as the command is written, so a read that finds
// nothing times out at once instead of waiting out the time-out.
class TVySimPort : public TVyBytePort {
  public:
    enum class Pace {
        AtOnce,    // no waiting at all
        LineRate,  // both directions at the speed the link sets
    };

    explicit TVySimPort(std::shared_ptr<TVySimulator> simulator, Pace pace = Pace::AtOnce,
                        TVyPaceClock& clock = TVyPaceClock::steady());
    ~TVySimPort() override;

    // Any name opens: the panel is on the other end. Opening again plugs a
    // panel that dropped off back in.
    bool open(const std::string& name) override;
    bool setTimeouts(const TVyPortTimeouts& timeouts) override;
    bool setLineSettings(std::int32_t speed) override;
    bool write(std::span<const std::uint8_t> bytes) override;
    ReadResult readByte(std::uint8_t& byte) override;
    void close() override;

  private:
    std::shared_ptr<TVySimulator> simulator_;
    Pace pace_;
    TVyLinePacer toPanel_;
    TVyLinePacer fromPanel_;
    std::deque<std::uint8_t> pending_;
    bool open_ = false;
    bool hungUp_ = false;
};

}  // namespace kalvo
