#pragma once

#include <cstddef>
#include <cstdint>

namespace kalvo {

// Codes of the frames the PC sends.
namespace command_code {
inline constexpr std::uint8_t ClearMemory = 0x0B;
inline constexpr std::uint8_t StatusId = 0x12;
inline constexpr std::uint8_t ReadMessage = 0xB4;
inline constexpr std::uint8_t WriteMessage = 0xB5;
inline constexpr std::uint8_t ReadTags = 0xB6;
inline constexpr std::uint8_t WriteTags = 0xB7;
inline constexpr std::uint8_t ReadSystemAttributes = 0xB8;
inline constexpr std::uint8_t WriteSystemAttributes = 0xB9;
inline constexpr std::uint8_t LoadPlcDriver = 0xBA;
inline constexpr std::uint8_t ReadPlcAttributes = 0xBB;
inline constexpr std::uint8_t WritePlcAttributes = 0xBC;
inline constexpr std::uint8_t LoadFirmware = 0xBD;
inline constexpr std::uint8_t Restart = 0xBE;
}  // namespace command_code

// Codes of the frames the panel answers with: a read carries its command's
// code, every acknowledgement code 0.
namespace reply_code {
inline constexpr std::uint8_t Acknowledge = 0;
inline constexpr std::uint8_t StatusId = command_code::StatusId;
inline constexpr std::uint8_t Message = command_code::ReadMessage;
inline constexpr std::uint8_t Tags = command_code::ReadTags;
inline constexpr std::uint8_t SystemAttributes = command_code::ReadSystemAttributes;
inline constexpr std::uint8_t PlcAttributes = command_code::ReadPlcAttributes;
}  // namespace reply_code

// The phase byte of block transfers and of tag read requests.
namespace block_phase {
inline constexpr std::uint8_t Data = 0;
inline constexpr std::uint8_t Start = 1;
inline constexpr std::uint8_t Last = 2;
}  // namespace block_phase

// The request kind of Read Message.
namespace read_kind {
inline constexpr std::uint8_t Message = 0;
inline constexpr std::uint8_t Start = 1;
}  // namespace read_kind

}  // namespace kalvo
