#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "comm/link/byte_port.h"
#include "comm/link/frame_format.h"

namespace kalvo {

class TVyReplyFactory;

using TVyReceiveBuffer = std::array<std::uint8_t, frame::kReceiveBufferSize>;

struct TVyReceiveOutcome {
    std::int32_t linkError = kLinkNoError;
    // The frame in the receive buffer; empty when linkError is not 0.
    std::span<const std::uint8_t> frame;
};

// Receives one reply frame byte by byte: hunt for the start byte, take the
// length, read the rest by count, test the checksum. Every byte read goes to
// the trace (hiding the offsets the factory names for the frame's code, when
// a factory is given). Nothing is ever stored past offset 69 of the buffer.
TVyReceiveOutcome receiveFrame(TVyBytePort& port, TVyReceiveBuffer& buffer,
                               const TVyReplyFactory* replies = nullptr);

}  // namespace kalvo
