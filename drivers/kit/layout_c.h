/*
 * Declares a layout as compile-time data: byte offsets, the file length, and for each byte its
 * decoding rule and default. AttributeFile works from kLayout, while the offsets name the same
 * bytes for other code.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "dexmor/dexmor.h"
#include "drivers/kit/attribute_layout.h"

// Attribute layout C (46 bytes), shared by the Modbus plug-ins.
namespace kalvo::drivers::layout_c {

inline constexpr std::uint16_t kSlaveNumber = 34, kBaud = 35, kParity = 36, kStop = 37, kRs485 = 38,
                               kRts = 39, kCts = 40, kRegisters = 41, kCoils = 42, kTimeout = 43,
                               kPollTime = 44, kProtocol = 45;
// One more than the last offset, 45; a new byte at the end must raise it.
inline constexpr std::size_t kFileLength = 46;
// Registers and coils per message are codes 0-3 (4/16/32/64 registers, 8/16/32/64 coils).
inline constexpr std::uint8_t kHighestPerMessageCode = 3;
// RTU is the only protocol.
inline constexpr std::uint8_t kRtu = 0;

// Covers offsets 34 to 45 without a gap. A stray register or coil code such as 7 reads as 0, not
// as the default 3.
inline constexpr AttributeEntry kEntries[] = {
    numberAttribute(kSlaveNumber, 1),
    enumAttribute(kBaud, AttributeEnum::Baud, BAUD_9600),
    enumAttribute(kParity, AttributeEnum::Parity, PARITY_EVEN),
    enumAttribute(kStop, AttributeEnum::Stop, STOP_ONE),
    numberAttribute(kRs485, 0),
    enumAttribute(kRts, AttributeEnum::ControlRts, CONTROL_RTS_NO),
    enumAttribute(kCts, AttributeEnum::RequireCts, REQUIRE_CTS_NO),
    smallCodeAttribute(kRegisters, kHighestPerMessageCode, 3),
    smallCodeAttribute(kCoils, kHighestPerMessageCode, 3),
    numberAttribute(kTimeout, 30),
    numberAttribute(kPollTime, 0),
    numberAttribute(kProtocol, kRtu),
};

// Holds only a view of kEntries, which lives as long as the program.
inline constexpr AttributeLayout kLayout{kFileLength, kEntries};

}  // namespace kalvo::drivers::layout_c
