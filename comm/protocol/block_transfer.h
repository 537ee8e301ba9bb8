#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "comm/link/command_frame.h"

namespace kalvo {

// Long data (driver image, map data, firmware) travels in blocks of 50 bytes.
inline constexpr std::size_t kBlockSize = 50;

// One frame of a block transfer: its phase, sequence number and the part
// [start, end) of the data it carries.
struct TVyBlock {
    std::uint8_t phase = 0;
    std::uint8_t sequence = 0;
    std::size_t start = 0;
    std::size_t end = 0;

    std::size_t count() const { return end - start; }
    bool operator==(const TVyBlock&) const = default;
};

// The frames that carry `size` bytes, in sending order: a start frame
// without data, one data block per 50 bytes, then a last block with what is
// left (possibly nothing). Sequence numbers count from 0 and wrap at 256.
std::vector<TVyBlock> planBlockTransfer(std::size_t size);

// Shared by Load PLC Driver, Write Tags and Load Firmware. The command
// refers to `data` and reads it when the frame is built.
class TVyBlockCmd : public TVyXCmd {
  public:
    // Throws std::out_of_range when [start, end) is not inside `data` or is
    // longer than one block.
    TVyBlockCmd(std::uint8_t code, std::uint8_t phase, std::span<const std::uint8_t> data,
                std::uint8_t sequence, std::size_t start, std::size_t end);

  protected:
    void fillPayload(FrameBuffer& frame) const override;

  private:
    std::uint8_t phase_;
    std::span<const std::uint8_t> data_;
    std::uint8_t sequence_;
    std::size_t start_;
    std::size_t end_;
};

class TVyLoadPlcCmd : public TVyBlockCmd {
  public:
    TVyLoadPlcCmd(std::uint8_t phase, std::span<const std::uint8_t> data, std::uint8_t sequence,
                  std::size_t start, std::size_t end);
    TVyLoadPlcCmd(const TVyBlock& block, std::span<const std::uint8_t> data);
};

class TVyWriteTagCmd : public TVyBlockCmd {
  public:
    TVyWriteTagCmd(std::uint8_t phase, std::span<const std::uint8_t> data, std::uint8_t sequence,
                   std::size_t start, std::size_t end);
    TVyWriteTagCmd(const TVyBlock& block, std::span<const std::uint8_t> data);
};

class TVyLoadExecCmd : public TVyBlockCmd {
  public:
    TVyLoadExecCmd(std::uint8_t phase, std::span<const std::uint8_t> data, std::uint8_t sequence,
                   std::size_t start, std::size_t end);
    TVyLoadExecCmd(const TVyBlock& block, std::span<const std::uint8_t> data);
};

// A block payload as received (sequence, phase, count, data); the tag reply
// has the same layout. None when the payload holds fewer bytes than its
// count names; bytes beyond them are ignored.
struct TVyBlockPayload {
    std::uint8_t sequence = 0;
    std::uint8_t phase = 0;
    std::span<const std::uint8_t> data;
};
std::optional<TVyBlockPayload> decodeBlockPayload(std::span<const std::uint8_t> payload);

}  // namespace kalvo
