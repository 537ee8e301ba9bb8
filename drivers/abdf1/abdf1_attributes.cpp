/*
 * Describes the two DF1 settings dialogs as constant tables, one row per control, each tying a key
 * and label to a position in the attribute set. The full-duplex table uses the layout_a positions
 * and the Pellix table those of layout_b, so rows cannot be copied between them unchanged. Both
 * pass through dialogWith, which adds the shared revision, buttons and messages; only Pellix also
 * supplies a function that sets line-control values before saving.
 */
#include "drivers/abdf1/abdf1_attributes.h"

namespace kalvo::drivers::abdf1 {
namespace {

using namespace texts;

// The parity list offers only none and even; any other stored code shows "None".
constexpr ListEntry kParityEntries[] = {{kNone, PARITY_NONE}, {kEven, PARITY_EVEN}};
// The values equal the NO and YES codes of CONTROL_RTS and REQUIRE_CTS, so those two lists store
// valid codes directly.
constexpr ListEntry kNoYesEntries[] = {{kNo, 0}, {kYes, 1}};

// Kept at namespace scope because dialogWith takes a span, which refers to the rows without
// copying them.
constexpr ControlSpec kFullDuplexControls[] = {
    listControl("baudRate", kBaudRate, layout_a::kBaud, ListFill::Baud),
    entryListControl("parity", kParity, layout_a::kParity, kParityEntries),
    listControl("stopBits", kStopBits, layout_a::kStop, ListFill::StopBits),
    listControl("transmit", kTransmit, layout_a::kInterface, ListFill::Interface,
                ControlState::Disabled),
    listControl("checksum", kChecksum, layout_a::kChecksum, ListFill::Checksum),
    numberField("timeout", kTimeout, layout_a::kTimeout, 1, 255),
    numberField("pollTime", kPollTime, layout_a::kPollTime, 0, 255),
};

constexpr ControlSpec kPellixControls[] = {
    numberField("defaultPlcAddress", kDefaultPlcAddress, layout_b::kDefaultPlcAddress, 0, 31),
    numberField("stationNumber", kStationNumber, layout_b::kStation, 0, 31),
    listControl("baudRate", kBaudRate, layout_b::kBaud, ListFill::Baud),
    entryListControl("parity", kParity, layout_b::kParity, kParityEntries),
    listControl("stopBits", kStopBits, layout_b::kStop, ListFill::StopBits),
    listControl("checksum", kChecksum, layout_b::kChecksum, ListFill::Checksum),
    entryListControl("selectRs485", kSelectRs485, layout_b::kRs485, kNoYesEntries),
    entryListControl("controlRts", kControlRts, layout_b::kRts, kNoYesEntries, 0,
                     ControlState::Hidden),
    entryListControl("requireCts", kRequireCts, layout_b::kCts, kNoYesEntries, 0,
                     ControlState::Hidden),
    numberField("timeout", kTimeout, layout_b::kTimeout, 1, 255),
    numberField("pollTime", kPollTime, layout_b::kPollTime, 0, 255),
};

// The panel drives RTS itself unless the line is RS 485, and never waits for CTS.
void pellixLineControl(AttributeSet& set) {
    // Written whatever the set held before, so an older stored CTS value does not survive this
    // call.
    set[layout_b::kCts] = REQUIRE_CTS_NO;
    set[layout_b::kRts] =
        set[layout_b::kRs485] == INTERFACE_RS485 ? CONTROL_RTS_YES : CONTROL_RTS_NO;
}

// The initializers are positional, so their order must follow the members of AttributeDialogSpec.
// A null beforeSave means the dialog has no values to derive.
AttributeDialogSpec dialogWith(const char* title, std::span<const ControlSpec> controls,
                               void (*beforeSave)(AttributeSet&)) {
    return AttributeDialogSpec{title, kRevision,   controls,     {},      kOk, kCancel,   kHelp,
                               false, kSaveFailed, kExclamation, nullptr, 0,   beforeSave};
}

}  // namespace

AttributeDialogSpec fullDuplexDialog(const char* title) {
    return dialogWith(title, kFullDuplexControls, nullptr);
}

AttributeDialogSpec pellixDialog() {
    return dialogWith(kPellixTitle, kPellixControls, pellixLineControl);
}

}  // namespace kalvo::drivers::abdf1
