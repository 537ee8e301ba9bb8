#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kalvo {

class TVyMessage;

// A message as the panel stores it: the Write Message payload, which the
// message reply carries back after two bytes of its own.
namespace message_layout {
inline constexpr std::size_t kTextPanelSize = 39;
inline constexpr std::size_t kSetPointSize = 35;
inline constexpr std::size_t kTextPanelTextSize = 20;
inline constexpr std::size_t kSetPointTextSize = 16;
// The first text byte; 0xFF there marks a blank message.
inline constexpr std::size_t kTextOffset = 2;
inline constexpr std::uint8_t kBlankByte = 0xFF;

inline std::size_t size(bool setPointPanel) {
    return setPointPanel ? kSetPointSize : kTextPanelSize;
}
}  // namespace message_layout

// No first local message number: the number is sent as it is.
inline constexpr std::int32_t kNoFirstLocalNumber = -1;

// The panel's number of a message on a text panel: local items (numbered
// 256 downwards on the PC) follow the PLC messages from `firstLocal` up.
// Applying it twice gives the number back.
std::int32_t panelMessageNumber(std::int32_t number, std::int32_t firstLocal);

// The text a text panel shows, markers turned into the panel's digit codes
// (0x80..0x84 data item 1, 0x85..0x89 item 2, 0x8A..0x8E item 3, the last
// code of a range on the item's last place) and "+" before a folder name.
// Neither cut nor padded.
std::string prepareDisplayText(const TVyMessage& message);

// The inverse for the 20 text bytes of a text-panel message: codes back to
// markers, the folder's "+" dropped, trailing white space removed.
std::string restoreDisplayText(std::span<const std::uint8_t> text, bool folder);

// The Write Message payload of `message` (text-panel or set-point form).
std::vector<std::uint8_t> encodeMessage(const TVyMessage& message, std::int32_t firstLocal,
                                        bool setPointPanel);

// A blank message: the number, then 0xFF in every other byte.
std::vector<std::uint8_t> encodeBlankMessage(std::int32_t number, bool setPointPanel);

// True when `message` (laid out as above) is a blank message.
bool isBlankMessage(std::span<const std::uint8_t> message);

// Decodes a stored message into `into`, in the form of its panel's model. A
// blank message leaves `into` as it is. False, and `into` untouched, when
// `message` is too short for that form.
bool decodeMessage(std::span<const std::uint8_t> message, TVyMessage& into);

}  // namespace kalvo
