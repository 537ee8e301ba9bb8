#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "comm/link/command_frame.h"

namespace kalvo {

// Read requests carry two bytes: Read Message (index, request kind) and Read
// Tags (block sequence, phase).
class TVyReadRequestCmd : public TVyXCmd {
  public:
    TVyReadRequestCmd(std::uint8_t code, std::uint8_t first, std::uint8_t second);

  protected:
    void fillPayload(FrameBuffer& frame) const override;

  private:
    std::uint8_t first_;
    std::uint8_t second_;
};

class TVyReadMsgCmd : public TVyReadRequestCmd {
  public:
    // `kind` read_kind::Start (with index 0) or read_kind::Message; the
    // index travels as its low byte.
    TVyReadMsgCmd(std::uint8_t kind, std::int32_t index);
};

class TVyReadTagCmd : public TVyReadRequestCmd {
  public:
    // `phase` block_phase::Start (with sequence 0) or block_phase::Data.
    TVyReadTagCmd(std::uint8_t phase, std::int32_t sequence);
};

// Both bytes of a read request payload; none for a payload of another size.
struct TVyReadRequest {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
};
std::optional<TVyReadRequest> decodeReadRequest(std::span<const std::uint8_t> payload);

}  // namespace kalvo
