#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "comm/link/frame_format.h"
#include "comm/link/trace_mask.h"

namespace kalvo {

// Base of every command the PC sends. The envelope's fixed bytes are written
// at construction; a derived command writes L and its payload when the frame
// is built, from the values (or records) it holds at that moment.
class TVyXCmd {
  public:
    using FrameBuffer = std::array<std::uint8_t, frame::kCommandBufferSize>;

    explicit TVyXCmd(std::uint8_t code);
    virtual ~TVyXCmd();

    std::uint8_t code() const { return code_; }

    // Fills the payload, stores the checksum and returns the frame's L + 1
    // bytes (valid until the next build). Building again gives the same
    // bytes, which the link relies on for its retry.
    std::span<const std::uint8_t> buildFrame();

    // Offsets of the built frame that the trace must not show.
    virtual TVyTraceMask traceMask() const;

  protected:
    // Writes the length byte L (offset 1, at least 6) and the payload bytes
    // (offsets 5 .. L-2).
    virtual void fillPayload(FrameBuffer& frame) const = 0;

  private:
    std::uint8_t code_;
    FrameBuffer frame_{};
};

}  // namespace kalvo
