/*
 * Defines, as compile-time constants, the two attribute file layouts of the DF1 plug-ins, each as
 * a set of positions, a file length and a table of entries with their values. Both layouts use
 * names such as kBaud for different positions, so each has its own namespace. kLayoutA and
 * kLayoutB bundle length and table for a plug-in's definition, next to the dialog that goes with
 * the same layout.
 */
#pragma once

#include <cstdint>

#include "drivers/abdf1/abdf1_texts.h"
#include "drivers/kit/attribute_dialog_description.h"
#include "drivers/kit/attribute_layout.h"

// Attribute files and dialogs of the DF1 plug-ins: layout A (Orvane, Surrat)
// and layout B (Pellix).
namespace kalvo::drivers::abdf1 {

namespace layout_a {
inline constexpr std::uint16_t kBaud = 34, kParity = 35, kStop = 36, kInterface = 37,
                               kChecksum = 38, kTimeout = 39, kPollTime = 40;
// One past the last position: kPollTime is 40, so the length is 41. A field added at the end must
// raise this too.
inline constexpr std::size_t kFileLength = 41;
inline constexpr AttributeEntry kEntries[] = {
    enumAttribute(kBaud, AttributeEnum::Baud, BAUD_19200),
    enumAttribute(kParity, AttributeEnum::Parity, PARITY_EVEN),
    enumAttribute(kStop, AttributeEnum::Stop, STOP_ONE),
    enumAttribute(kInterface, AttributeEnum::Interface, INTERFACE_RS232),
    enumAttribute(kChecksum, AttributeEnum::Checksum, CHECKSUM_BCC),
    numberAttribute(kTimeout, 30),
    numberAttribute(kPollTime, 0),
};
}  // namespace layout_a

namespace layout_b {
// A field can sit elsewhere than in layout A: kBaud is 37 here and 34 there, so positions of one
// layout must not be used on a file of the other.
inline constexpr std::uint16_t kReserved = 34, kDefaultPlcAddress = 35, kStation = 36, kBaud = 37,
                               kParity = 38, kStop = 39, kDataBits = 40, kChecksum = 41,
                               kRs485 = 42, kRts = 43, kCts = 44, kTimeout = 45, kPollTime = 46;
inline constexpr std::size_t kFileLength = 47;
// The parity entry carries PARITY_NONE here but PARITY_EVEN in layout A.
inline constexpr AttributeEntry kEntries[] = {
    keptAttribute(kReserved, 0),
    numberAttribute(kDefaultPlcAddress, 1),
    numberAttribute(kStation, 1),
    enumAttribute(kBaud, AttributeEnum::Baud, BAUD_19200),
    enumAttribute(kParity, AttributeEnum::Parity, PARITY_NONE),
    enumAttribute(kStop, AttributeEnum::Stop, STOP_ONE),
    enumAttribute(kDataBits, AttributeEnum::Data, DATA_EIGHT),
    enumAttribute(kChecksum, AttributeEnum::Checksum, CHECKSUM_BCC),
    numberAttribute(kRs485, 0),
    enumAttribute(kRts, AttributeEnum::ControlRts, CONTROL_RTS_NO),
    enumAttribute(kCts, AttributeEnum::RequireCts, REQUIRE_CTS_NO),
    numberAttribute(kTimeout, 30),
    numberAttribute(kPollTime, 0),
};
}  // namespace layout_b

inline constexpr AttributeLayout kLayoutA{layout_a::kFileLength, layout_a::kEntries};
inline constexpr AttributeLayout kLayoutB{layout_b::kFileLength, layout_b::kEntries};

// Dialog descriptions; the help file and context come from the identity.
AttributeDialogSpec fullDuplexDialog(const char* title);
// Takes no title, unlike fullDuplexDialog, which serves two plug-ins with different titles.
AttributeDialogSpec pellixDialog();

}  // namespace kalvo::drivers::abdf1
