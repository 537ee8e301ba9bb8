#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "comm/link/frame_format.h"

namespace kalvo {

// The panel's receiver: takes the line one byte at a time and hands out a
// command frame once its length and checksum agree. Anything else is lost,
// as on a panel: bytes before the start byte, a length that cannot hold an
// envelope, a frame whose checksum fails.
class TVySimCommandParser {
  public:
    // The complete frame this byte ended (valid until the next call), or an
    // empty span.
    std::span<const std::uint8_t> take(std::uint8_t byte);

    // Frames dropped for a bad checksum or length since construction.
    int droppedFrames() const { return dropped_; }
    void reset();

  private:
    enum class State { Hunt, Length, Body };

    std::array<std::uint8_t, frame::kCommandBufferSize> buffer_{};
    State state_ = State::Hunt;
    std::size_t next_ = 0;
    std::size_t remaining_ = 0;
    int dropped_ = 0;
};

}  // namespace kalvo
