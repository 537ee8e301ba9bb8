/*
 * Cuts long data into block frames and reads such payloads back. planBlockTransfer lists the
 * ranges in sending order; each range, with the data, makes one command, whose fillPayload writes
 * sequence, phase, count and bytes when the frame is built. The three derived commands differ only
 * in their command code.
 */
#include "comm/protocol/block_transfer.h"

#include <algorithm>
#include <stdexcept>

#include "comm/protocol/panel_codes.h"

namespace kalvo {
namespace {

// Sequence number, phase and count precede the data.
constexpr std::size_t kBlockHeaderSize = 3;

// Block 255 gets 255, block 256 gets 0 and block 257 gets 1.
std::uint8_t sequenceNumber(std::size_t n) {
    return static_cast<std::uint8_t>(n % 256);
}

}  // namespace

// For 120 bytes: a start frame with sequence 0, data blocks 1 [0, 50) and 2 [50, 100), then last
// block 3 [100, 120).
std::vector<TVyBlock> planBlockTransfer(std::size_t size) {
    const std::size_t fullBlocks = size / kBlockSize;
    std::vector<TVyBlock> blocks;
    // Two more than the full blocks, for the start and last frames.
    blocks.reserve(fullBlocks + 2);
    blocks.push_back({block_phase::Start, 0, 0, 0});
    for (std::size_t i = 0; i < fullBlocks; ++i) {
        blocks.push_back(
            {block_phase::Data, sequenceNumber(i + 1), kBlockSize * i, kBlockSize * (i + 1)});
    }
    // Added even when nothing is left: 100 bytes end with the empty range [100, 100), and size 0
    // gives a start frame and an empty last block with sequence 1.
    blocks.push_back(
        {block_phase::Last, sequenceNumber(fullBlocks + 1), kBlockSize * fullBlocks, size});
    return blocks;
}

TVyBlockCmd::TVyBlockCmd(std::uint8_t code, std::uint8_t phase, std::span<const std::uint8_t> data,
                         std::uint8_t sequence, std::size_t start, std::size_t end)
    : TVyXCmd(code), phase_(phase), data_(data), sequence_(sequence), start_(start), end_(end) {
    // start > end is tested first, so end - start cannot wrap below zero. An empty range passes,
    // as the start and last frames need.
    if (start > end || end > data.size() || end - start > kBlockSize) {
        throw std::out_of_range("block outside its data");
    }
}

void TVyBlockCmd::fillPayload(FrameBuffer& frame) const {
    const std::size_t count = end_ - start_;
    // The length byte covers the block header too: the range [100, 120) gives kMinLength + 3 + 20.
    frame[frame::kOffsetLength] =
        static_cast<std::uint8_t>(frame::kMinLength + kBlockHeaderSize + count);
    frame[frame::kOffsetPayload] = sequence_;
    frame[frame::kOffsetPayload + 1] = phase_;
    frame[frame::kOffsetPayload + 2] = static_cast<std::uint8_t>(count);
    // Reads the caller's data through a span, so that data must outlive the command.
    const auto block = data_.subspan(start_, count);
    std::copy(block.begin(), block.end(), frame.begin() + frame::kOffsetPayload + kBlockHeaderSize);
}

TVyLoadPlcCmd::TVyLoadPlcCmd(std::uint8_t phase, std::span<const std::uint8_t> data,
                             std::uint8_t sequence, std::size_t start, std::size_t end)
    : TVyBlockCmd(command_code::LoadPlcDriver, phase, data, sequence, start, end) {}
TVyLoadPlcCmd::TVyLoadPlcCmd(const TVyBlock& block, std::span<const std::uint8_t> data)
    : TVyLoadPlcCmd(block.phase, data, block.sequence, block.start, block.end) {}

TVyWriteTagCmd::TVyWriteTagCmd(std::uint8_t phase, std::span<const std::uint8_t> data,
                               std::uint8_t sequence, std::size_t start, std::size_t end)
    : TVyBlockCmd(command_code::WriteTags, phase, data, sequence, start, end) {}
TVyWriteTagCmd::TVyWriteTagCmd(const TVyBlock& block, std::span<const std::uint8_t> data)
    : TVyWriteTagCmd(block.phase, data, block.sequence, block.start, block.end) {}

TVyLoadExecCmd::TVyLoadExecCmd(std::uint8_t phase, std::span<const std::uint8_t> data,
                               std::uint8_t sequence, std::size_t start, std::size_t end)
    : TVyBlockCmd(command_code::LoadFirmware, phase, data, sequence, start, end) {}
TVyLoadExecCmd::TVyLoadExecCmd(const TVyBlock& block, std::span<const std::uint8_t> data)
    : TVyLoadExecCmd(block.phase, data, block.sequence, block.start, block.end) {}

std::optional<TVyBlockPayload> decodeBlockPayload(std::span<const std::uint8_t> payload) {
    if (payload.size() < kBlockHeaderSize) return std::nullopt;
    const std::size_t count = payload[2];
    // Subtracting is sound because the size was tested above. With 8 payload bytes, a count of 5
    // fits and 6 gives none. The count is not held to kBlockSize.
    if (payload.size() - kBlockHeaderSize < count) return std::nullopt;
    // The data is a view into the received payload, valid only as long as those bytes are.
    return TVyBlockPayload{payload[0], payload[1], payload.subspan(kBlockHeaderSize, count)};
}

}  // namespace kalvo
