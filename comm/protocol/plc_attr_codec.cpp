/*
 * Converts the PLC attribute block between the form the project holds and the form that travels,
 * in which the leading length field is 2 higher. The write command's payload ends in a CRC of its
 * own, while the reply's has none. Both encoders go through storedForm, and both decoders take the
 * 2 off again. For example, the block 04 00 AA BB travels as 06 00 AA BB.
 */
#include "comm/protocol/plc_attr_codec.h"

#include "comm/comm_texts.h"
#include "common/vy_exception.h"
#include "comm/link/crc16.h"
#include "comm/link/frame_format.h"
#include "model/project_plc.h"
#include "plcapi/plcapi.h"
#include "comm/protocol/wire_bytes.h"

namespace kalvo {
namespace {

constexpr std::size_t kLengthFieldSize = 2;
constexpr std::size_t kCrcSize = 2;
// The panel stores the length field raised by 2; its header is then 4 bytes
// longer than the data that follows it.
constexpr std::uint32_t kLengthBias = 2;
constexpr std::uint32_t kReplyHeader = 4;

std::vector<std::uint8_t> blockOf(const TVyProjectPlc& plc) {
    std::vector<std::uint8_t> block;
    if (plc.attributes.size() > PLC_ATR_HEADER_SIZE) {
        block.assign(plc.attributes.begin() + PLC_ATR_HEADER_SIZE, plc.attributes.end());
    }
    // storedForm reads two length bytes without a check, so an empty block becomes 00 00 here.
    if (block.size() < kLengthFieldSize) block.resize(kLengthFieldSize, 0);
    return block;
}

// Length field plus 2, then the block's other bytes.
std::vector<std::uint8_t> storedForm(std::span<const std::uint8_t> block) {
    std::vector<std::uint8_t> out(kLengthFieldSize);
    wire::putU16Le(out, 0, wire::getU16Le(block, 0) + kLengthBias);
    out.insert(out.end(), block.begin() + kLengthFieldSize, block.end());
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodePlcAttributes(const TVyProjectPlc& plc) {
    const std::vector<std::uint8_t> block = blockOf(plc);
    // L = block size + 8 must fit the length byte.
    if (block.size() + kCrcSize + frame::kMinLength > 0xFF) {
        throw TVyException(comm_texts::kFileCorrupted);
    }
    std::vector<std::uint8_t> out = storedForm(block);
    // The CRC covers the raised length field and the data, so it is taken before room for it is
    // added.
    const std::uint16_t crc = crc16Xmodem(out);
    out.resize(out.size() + kCrcSize);
    wire::putU16(out, out.size() - kCrcSize, crc);
    return out;
}

std::optional<TVyPlcAttrBlock> decodePlcAttrCommand(std::span<const std::uint8_t> payload) {
    if (payload.size() < kLengthFieldSize + kCrcSize) return std::nullopt;
    const auto stored = payload.first(payload.size() - kCrcSize);
    TVyPlcAttrBlock result;
    // A wrong CRC does not stop decoding; the caller still gets the block and can tell by
    // checksumOk.
    result.checksumOk = crc16Xmodem(stored) == wire::getU16(payload, stored.size());
    result.block.resize(kLengthFieldSize);
    wire::putU16Le(result.block, 0, wire::getU16Le(stored, 0) - kLengthBias);
    result.block.insert(result.block.end(), stored.begin() + kLengthFieldSize, stored.end());
    return result;
}

std::vector<std::uint8_t> encodePlcAttrReply(std::span<const std::uint8_t> block) {
    if (block.size() < kLengthFieldSize) {
        // 00 00 travels as 02 00, which decodePlcAttrReply reads back as 00 00.
        const std::uint8_t empty[kLengthFieldSize] = {0, 0};
        return storedForm(empty);
    }
    return storedForm(block);
}

std::optional<std::vector<std::uint8_t>> decodePlcAttrReply(std::span<const std::uint8_t> payload) {
    if (payload.size() < kLengthFieldSize) return std::nullopt;
    const std::uint32_t stored = wire::getU16Le(payload, 0);
    if (stored < kLengthBias) return std::nullopt;
    // With 6 stored, 2 data bytes follow. A stored 2 or 3 means none, and the test keeps the
    // unsigned subtraction from wrapping.
    const std::size_t count = stored >= kReplyHeader ? stored - kReplyHeader : 0;
    if (count > payload.size() - kLengthFieldSize) return std::nullopt;
    std::vector<std::uint8_t> block(kLengthFieldSize);
    wire::putU16Le(block, 0, stored - kLengthBias);
    // Payload bytes past the count are left out.
    const auto data = payload.subspan(kLengthFieldSize, count);
    block.insert(block.end(), data.begin(), data.end());
    return block;
}

}  // namespace kalvo
