/*
 * Splits a numeric message-box style into an icon and a button set. Two masks cut the style word
 * into its fields, and each field is searched in its own small table, with a fallback for codes
 * the table lacks.
 */
#include "message_style.h"

#include <array>
#include <utility>

namespace kalvo {
namespace {

constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kButtonMask = 0x0F;

constexpr std::array<std::pair<unsigned, MessageIcon>, 4> kIcons{{
    {0x10, MessageIcon::Stop},
    {0x20, MessageIcon::Question},
    {0x30, MessageIcon::Exclamation},
    {0x40, MessageIcon::Information},
}};

constexpr std::array<std::pair<unsigned, MessageButtons>, 4> kButtons{{
    {0, MessageButtons::Ok},
    {1, MessageButtons::OkCancel},
    {3, MessageButtons::YesNoCancel},
    {4, MessageButtons::YesNo},
}};

template <typename Table, typename Value>
Value lookup(const Table& table, unsigned bits, Value fallback) {
    for (const auto& [code, value] : table) {
        if (code == bits) return value;
    }
    return fallback;
}

}  // namespace

// Style 0x34 splits into 0x30, Exclamation, and 4, YesNo. Style 0x52 matches neither table and
// gives None and Ok. A null text becomes an empty one.
Message messageFromStyle(const char* text, unsigned style) {
    Message message;
    message.text = text ? text : "";
    message.icon = lookup(kIcons, style & kIconMask, MessageIcon::None);
    message.buttons = lookup(kButtons, style & kButtonMask, MessageButtons::Ok);
    return message;
}

}  // namespace kalvo
