#include "comm/link/frame_receiver.h"

#include "comm/link/reply_factory.h"
#include "comm/link/trace_log.h"

namespace kalvo {
namespace {

enum class State { Hunt, Length, Body };

// A length below the envelope's cannot hold a checksum, one above the
// biggest reply is not one of ours; both end the frame before any more is
// stored.
bool acceptableLength(std::uint8_t length) {
    return length >= frame::kMinLength && length <= frame::kMaxReplyLength;
}

}  // namespace

TVyReceiveOutcome receiveFrame(TVyBytePort& port, TVyReceiveBuffer& buffer,
                               const TVyReplyFactory* replies) {
    TVyTrace::receivedHeader();
    State state = State::Hunt;
    std::size_t next = 0;       // offset the next body byte takes
    std::size_t remaining = 0;  // body bytes still to come
    TVyTraceMask mask;
    for (;;) {
        std::uint8_t byte = 0;
        if (port.readByte(byte) != TVyBytePort::ReadResult::Byte) return {kLinkTimeout, {}};
        TVyTrace::byte(byte, state == State::Body && mask.hides(next));
        switch (state) {
            case State::Hunt:
                if (byte == frame::kStartByte) {
                    buffer[frame::kOffsetStart] = byte;
                    state = State::Length;
                }
                break;
            case State::Length:
                if (!acceptableLength(byte)) return {kLinkBadLength, {}};
                buffer[frame::kOffsetLength] = byte;
                next = frame::kOffsetLength + 1;
                remaining = byte - 1u;
                state = State::Body;
                break;
            case State::Body:
                buffer[next++] = byte;
                if (next == frame::kOffsetCode + 1 && replies != nullptr) {
                    mask = replies->traceMask(byte);
                }
                if (--remaining == 0) {
                    const std::span<const std::uint8_t> received(buffer.data(), next);
                    if (!frame::checksumOk(received)) return {kLinkChecksum, {}};
                    return {kLinkNoError, received};
                }
                break;
        }
    }
}

}  // namespace kalvo
