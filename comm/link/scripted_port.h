#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "comm/link/byte_port.h"

namespace kalvo {

// What a scripted far end does, shared between a test and the port it hands
// to a link (the link owns and destroys the port; the script outlives it).
struct TVyPortScript {
    // How a read ends once the bytes made readable so far are used up.
    enum class End { TimedOut, Failed };
    struct Reply {
        std::vector<std::uint8_t> bytes;
        End end = End::TimedOut;
    };

    // Faults to inject.
    bool failOpen = false;
    // With failOpen: the group a refused user would have to join.
    std::string refusedOutsideGroup;
    bool failTimeouts = false;
    bool failLineSettings = false;
    bool failWrite = false;

    // Each write makes the next queued reply readable (after any bytes still
    // unread); a write with nothing queued makes nothing readable.
    std::deque<Reply> replies;

    // What the port saw.
    std::string openedName;
    bool closed = false;
    std::vector<std::vector<std::uint8_t>> written;
    std::vector<TVyPortTimeouts> timeoutsSet;
    std::vector<std::int32_t> speedsSet;

    void queueReply(std::vector<std::uint8_t> bytes, End end = End::TimedOut) {
        replies.push_back({std::move(bytes), end});
    }
    // Bytes readable at once, without a write.
    void feed(std::span<const std::uint8_t> bytes, End end = End::TimedOut);
    std::size_t unreadBytes() const { return readable.size() - readPos; }

    // Used by the port.
    std::vector<std::uint8_t> readable;
    std::size_t readPos = 0;
    End readEnd = End::TimedOut;
};

// A byte port that plays a TVyPortScript: for tests and fuzzing of everything
// above the byte-port seam, with no device and no waiting.
class TVyScriptedPort : public TVyBytePort {
  public:
    explicit TVyScriptedPort(std::shared_ptr<TVyPortScript> script);
    ~TVyScriptedPort() override;

    bool open(const std::string& name) override;
    bool setTimeouts(const TVyPortTimeouts& timeouts) override;
    bool setLineSettings(std::int32_t speed) override;
    bool write(std::span<const std::uint8_t> bytes) override;
    ReadResult readByte(std::uint8_t& byte) override;
    void close() override;
    std::string refusedOutsideGroup() const override;

  private:
    std::shared_ptr<TVyPortScript> script_;
};

}  // namespace kalvo
