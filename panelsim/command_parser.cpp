/*
 * Runs a three-state machine over the incoming bytes, filling one fixed buffer that the returned
 * span points into.
 */
#include "command_parser.h"

namespace kalvo {

std::span<const std::uint8_t> TVySimCommandParser::take(std::uint8_t byte) {
    switch (state_) {
        case State::Hunt:
            if (byte == frame::kStartByte) {
                buffer_[frame::kOffsetStart] = byte;
                state_ = State::Length;
            }
            return {};
        case State::Length:
            // A length byte holds at most 255, which the buffer fits.
            if (byte < frame::kMinLength) {
                ++dropped_;
                state_ = State::Hunt;
                return {};
            }
            buffer_[frame::kOffsetLength] = byte;
            next_ = frame::kOffsetLength + 1;
            // The length counts its own byte but not the start byte: a length of 5 leaves 4 bytes
            // to collect.
            remaining_ = byte - 1u;
            state_ = State::Body;
            return {};
        case State::Body:
            buffer_[next_++] = byte;
            if (--remaining_ != 0) return {};
            // Back to Hunt before the checksum is tested, so a good and a bad frame both leave the
            // parser ready for the next start byte.
            state_ = State::Hunt;
            const std::span<const std::uint8_t> received(buffer_.data(), next_);
            if (!frame::checksumOk(received)) {
                ++dropped_;
                return {};
            }
            return received;
    }
    return {};
}

void TVySimCommandParser::reset() {
    state_ = State::Hunt;
    next_ = 0;
    remaining_ = 0;
}

}  // namespace kalvo
