#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/address_list.h"

namespace kalvo {

// The table of a panel's PLC addresses as Write Tags sends it: the address
// count (high byte first), the encoded address length R, then per address
// its read-only flag, value kind code, value width and R encoded bytes.
namespace map_layout {
inline constexpr std::size_t kHeaderSize = 3;
inline constexpr std::size_t kEntryHeaderSize = 3;
inline std::size_t entrySize(std::size_t encodedLength) {
    return kEntryHeaderSize + encodedLength;
}
}  // namespace map_layout

// The value kind code the panel (and the driver's validation) use for a
// value kind, 0xFF for an unknown kind; and back, -1 for an unknown code.
std::uint8_t valueKindCode(std::int32_t valueKind);
std::int32_t valueKindOfCode(std::uint8_t code);

// Encoded blocks shorter than `encodedLength` are padded with zeros, longer
// ones cut.
std::vector<std::uint8_t> encodeMapData(const AddressList& list, std::size_t encodedLength);

struct TVyMapHeader {
    std::uint16_t count = 0;
    std::uint8_t encodedLength = 0;
};
// None when fewer than three bytes arrived.
std::optional<TVyMapHeader> decodeMapHeader(std::span<const std::uint8_t> bytes);

struct TVyMapEntry {
    bool readOnly = false;
    std::int32_t valueKind = 0;  // -1 for a code the table does not know
    std::vector<std::uint8_t> encoded;

    bool operator==(const TVyMapEntry&) const = default;
};

// The entries that follow the header. Throws TVyException (T006) when the
// bytes do not cut into whole entries of `encodedLength` + 3.
std::vector<TVyMapEntry> decodeMapEntries(std::span<const std::uint8_t> bytes,
                                          std::size_t encodedLength);

// Gives `tag` the entry's value kind, read-only flag and encoded block, so
// that the driver can rebuild its text.
void applyMapEntry(const TVyMapEntry& entry, TVyTag& tag);

}  // namespace kalvo
