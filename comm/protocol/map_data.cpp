/*
 * Turns the panel's address table into bytes and back. Encoding writes a header and then one
 * fixed-size entry per tag in list order. Decoding goes in steps: the header first, because its
 * encoded length fixes the entry size, then the entry bytes without the header, then each entry is
 * applied to a tag. Both directions translate value kinds through one table.
 */
#include "comm/protocol/map_data.h"

#include <algorithm>

#include "comm/comm_texts.h"
#include "common/vy_exception.h"
#include "comm/protocol/wire_bytes.h"

namespace kalvo {
namespace {

struct KindCode {
    std::int32_t kind;
    std::uint8_t code;
};
constexpr KindCode kKindCodes[] = {
    {value_kind::BcdWord, 8},
    {value_kind::BinaryWord, 5},
    {value_kind::BcdDouble, 9},
    {value_kind::BinaryDouble, 6},
};
constexpr std::uint8_t kUnknownKindCode = 0xFF;
constexpr std::int32_t kUnknownKind = -1;

}  // namespace

// The 0xFF fallback stands in no row of the table, so an unknown kind that was sent reads back as
// -1.
std::uint8_t valueKindCode(std::int32_t valueKind) {
    for (const auto& entry : kKindCodes) {
        if (entry.kind == valueKind) return entry.code;
    }
    return kUnknownKindCode;
}

std::int32_t valueKindOfCode(std::uint8_t code) {
    for (const auto& entry : kKindCodes) {
        if (entry.code == code) return entry.kind;
    }
    return kUnknownKind;
}

// Two tags with an encoded length of 4 give 3 + 2 * 7 = 17 bytes.
std::vector<std::uint8_t> encodeMapData(const AddressList& list, std::size_t encodedLength) {
    std::vector<std::uint8_t> out(map_layout::kHeaderSize);
    wire::putU16(out, 0, static_cast<std::uint32_t>(list.size()));
    out[2] = static_cast<std::uint8_t>(encodedLength);
    out.reserve(out.size() + list.size() * map_layout::entrySize(encodedLength));
    for (const TVyTag& tag : list) {
        const auto& descriptor = tag.descriptor();
        out.push_back(descriptor.info().readOnly != 0 ? 1 : 0);
        out.push_back(valueKindCode(tag.valueKind()));
        out.push_back(static_cast<std::uint8_t>(value_kind::byteWidth(tag.valueKind())));
        std::vector<std::uint8_t> encoded = descriptor.encoded();
        // Keeps the entries equally long whatever the block's own length, since the decoder finds
        // them by size alone.
        encoded.resize(encodedLength, 0);
        out.insert(out.end(), encoded.begin(), encoded.end());
    }
    return out;
}

std::optional<TVyMapHeader> decodeMapHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < map_layout::kHeaderSize) return std::nullopt;
    return TVyMapHeader{wire::getU16(bytes, 0), bytes[2]};
}

std::vector<TVyMapEntry> decodeMapEntries(std::span<const std::uint8_t> bytes,
                                          std::size_t encodedLength) {
    const std::size_t size = map_layout::entrySize(encodedLength);
    // The size is at least 3, so this cannot divide by zero. With an encoded length of 4, 14 bytes
    // give entries at 0 and 7, while 15 bytes throw.
    if (bytes.size() % size != 0) throw TVyException(comm_texts::kReadAddressesFailed);
    std::vector<TVyMapEntry> entries;
    entries.reserve(bytes.size() / size);
    for (std::size_t at = 0; at < bytes.size(); at += size) {
        const auto entry = bytes.subspan(at, size);
        const auto encoded = entry.subspan(map_layout::kEntryHeaderSize);
        // The value width (byte 2) follows from the kind.
        entries.push_back({entry[0] != 0, valueKindOfCode(entry[1]),
                           std::vector<std::uint8_t>(encoded.begin(), encoded.end())});
    }
    return entries;
}

// An unknown code arrives here as -1 and is set on the tag unchanged.
void applyMapEntry(const TVyMapEntry& entry, TVyTag& tag) {
    tag.setValueKind(entry.valueKind);
    auto& descriptor = tag.descriptor();
    descriptor.setEncoded(entry.encoded);
    descriptor.info().readOnly = entry.readOnly ? 1 : 0;
}

}  // namespace kalvo
