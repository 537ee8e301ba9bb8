#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kalvo::drivers {

// Serial-setting enumerations an attribute byte can hold; reading maps the byte
// through Dexmor's byte-to-enum conversion so a stray value reads as its default.
enum class AttributeEnum { Baud, Parity, Stop, Data, Checksum, Interface, ControlRts, RequireCts };

enum class AttributeKind {
    Enumeration,  // decoded through Dexmor
    SmallCode,    // 0..limit, anything above reads as 0
    Number,       // any byte value
    Kept,         // not edited; kept as read
};

struct AttributeEntry {
    std::uint16_t offset;
    AttributeKind kind;
    AttributeEnum enumeration;
    std::uint8_t limit;
    std::uint8_t defaultValue;
};

constexpr AttributeEntry enumAttribute(std::uint16_t offset, AttributeEnum e, std::uint8_t def) {
    return {offset, AttributeKind::Enumeration, e, 0, def};
}
constexpr AttributeEntry smallCodeAttribute(std::uint16_t offset, std::uint8_t limit,
                                            std::uint8_t def) {
    return {offset, AttributeKind::SmallCode, AttributeEnum::Baud, limit, def};
}
constexpr AttributeEntry numberAttribute(std::uint16_t offset, std::uint8_t def) {
    return {offset, AttributeKind::Number, AttributeEnum::Baud, 0, def};
}
constexpr AttributeEntry keptAttribute(std::uint16_t offset, std::uint8_t def) {
    return {offset, AttributeKind::Kept, AttributeEnum::Baud, 0, def};
}

// One plug-in's attribute file: its total length and one entry per attribute
// byte (offsets from the start of the file, 34 and up).
struct AttributeLayout {
    std::size_t fileLength;
    std::span<const AttributeEntry> entries;

    std::uint16_t blockLength() const;
};

// The whole file image, header included, indexed by file offset.
using AttributeSet = std::vector<std::uint8_t>;

}  // namespace kalvo::drivers
