#pragma once

#include <cstddef>
#include <cstdint>

#include "dexmor/dexmor.h"
#include "drivers/kit/attribute_dialog_spec.h"
#include "drivers/kit/attribute_layout.h"

// The attribute file (layout C, 46 bytes) and the dialog that edits it.
namespace kalvo::tavlin {

namespace layout_c {
inline constexpr std::uint16_t kSlaveNumber = 34, kBaud = 35, kParity = 36, kStop = 37, kRs485 = 38,
                               kRts = 39, kCts = 40, kRegisters = 41, kCoils = 42, kTimeout = 43,
                               kPollTime = 44, kProtocol = 45;
inline constexpr std::size_t kFileLength = 46;
// Registers and coils per message are stored as codes 0-3 (4/16/32/64 and 8/16/32/64).
inline constexpr std::uint8_t kHighestPerMessageCode = 3;
inline constexpr std::uint8_t kRtu = 0;

inline constexpr drivers::AttributeEntry kEntries[] = {
    drivers::numberAttribute(kSlaveNumber, 1),
    drivers::enumAttribute(kBaud, drivers::AttributeEnum::Baud, BAUD_9600),
    drivers::enumAttribute(kParity, drivers::AttributeEnum::Parity, PARITY_EVEN),
    drivers::enumAttribute(kStop, drivers::AttributeEnum::Stop, STOP_ONE),
    drivers::numberAttribute(kRs485, 0),
    drivers::enumAttribute(kRts, drivers::AttributeEnum::ControlRts, CONTROL_RTS_NO),
    drivers::enumAttribute(kCts, drivers::AttributeEnum::RequireCts, REQUIRE_CTS_NO),
    drivers::smallCodeAttribute(kRegisters, kHighestPerMessageCode, 3),
    drivers::smallCodeAttribute(kCoils, kHighestPerMessageCode, 3),
    drivers::numberAttribute(kTimeout, 30),
    drivers::numberAttribute(kPollTime, 0),
    drivers::numberAttribute(kProtocol, kRtu),
};
}  // namespace layout_c

inline constexpr drivers::AttributeLayout kLayoutC{layout_c::kFileLength, layout_c::kEntries};

// Help file and context come from the identity.
drivers::AttributeDialogSpec attributeDialog();

}  // namespace kalvo::tavlin
