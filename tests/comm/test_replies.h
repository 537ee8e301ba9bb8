#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "comm/link/reply_factory.h"

namespace kalvo::test {

// Stands in for the command layer's replies: any frame becomes a FrameReply,
// a failed receive a LinkErrorReply.
inline constexpr std::uint8_t kUnknownReplyCode = 0x77;
// Replies with this code have their bytes at kMaskedOffsets hidden in the trace.
inline constexpr std::uint8_t kMaskedReplyCode = 0xB8;
inline constexpr std::size_t kMaskedOffsets[] = {16, 17};

struct FrameReply : TVyXResp {
    explicit FrameReply(std::span<const std::uint8_t> frame)
        : TVyXResp(frame), bytes(frame.begin(), frame.end()) {}
    std::vector<std::uint8_t> bytes;
};

struct LinkErrorReply : TVyXResp {
    explicit LinkErrorReply(std::int32_t code) : linkError(code) {}
    std::int32_t linkError;
};

class TestReplies : public TVyReplyFactory {
  public:
    std::unique_ptr<TVyXResp> replyFor(std::span<const std::uint8_t> frame,
                                       TVyXComm& link) const override;
    std::unique_ptr<TVyXResp> replyForLinkError(std::int32_t linkError,
                                                TVyXComm& link) const override;
    TVyTraceMask traceMask(std::uint8_t code) const override;
};

// A well-formed frame: AA, L, the two header bytes, code, payload, checksum.
std::vector<std::uint8_t> makeFrame(std::uint8_t code, std::vector<std::uint8_t> payload = {},
                                    std::uint8_t header1 = 0x10, std::uint8_t header2 = 0x01);

// a + b
std::vector<std::uint8_t> join(std::initializer_list<std::vector<std::uint8_t>> parts);

}  // namespace kalvo::test
