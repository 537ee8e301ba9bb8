/*
 * Builds a command in a buffer the object owns: the constructor sets the fixed envelope bytes
 * once, and each build has the derived command write length and payload before the checksum seals
 * them.
 */
#include "comm/link/command_frame.h"

#include <stdexcept>

namespace kalvo {

TVyXCmd::TVyXCmd(std::uint8_t code) : code_(code) {
    frame_[frame::kOffsetStart] = frame::kStartByte;
    frame_[frame::kOffsetHeader1] = frame::kCommandHeader1;
    frame_[frame::kOffsetHeader2] = frame::kCommandHeader2;
    frame_[frame::kOffsetCode] = code;
}

TVyXCmd::~TVyXCmd() = default;

std::span<const std::uint8_t> TVyXCmd::buildFrame() {
    fillPayload(frame_);
    const std::size_t length = frame_[frame::kOffsetLength];
    // A shorter L would put the checksum over the envelope's own bytes.
    if (length < frame::kMinLength) throw std::logic_error("command frame without its envelope");
    // Must follow fillPayload, because L decides both what is summed and where the checksum goes.
    frame::storeChecksum(frame_);
    return std::span<const std::uint8_t>(frame_.data(), length + 1);
}

TVyTraceMask TVyXCmd::traceMask() const {
    return {};
}

}  // namespace kalvo
