/*
 * Describes the Korvo attribute dialog as constant tables. Each control ties a label to a field of
 * layout C and to the values it accepts, either a list or a number range. attributeDialog gathers
 * the controls, the button texts and the save-failure box into one spec, which thisPlugin stores
 * in the plug-in's definition.
 */
#include "korvo_attributes.h"

#include "korvo_texts.h"

namespace kalvo::drivers::korvo {
namespace {

using namespace drivers::layout_c;

constexpr const char* kCommunications = texts::kCommunicationsGroup;
constexpr const char* kOther = texts::kOtherGroup;
constexpr auto kVisible = ControlState::Visible;

constexpr ListEntry kProtocolEntries[] = {{texts::kRtu, kRtu}};
// Our own parity list (not Dexmor's), whose index is the PARITY_ENUM code.
constexpr ListEntry kParityEntries[] = {
    {texts::kNone, PARITY_NONE}, {texts::kOdd, PARITY_ODD}, {texts::kEven, PARITY_EVEN}};
constexpr ListEntry kNoYesEntries[] = {{texts::kNo, 0}, {texts::kYes, 1}};
// The codes are positions in texts::kRegisterCounts, not the counts themselves: "32" goes with
// code 2. The coil list below works the same way.
constexpr ListEntry kRegisterEntries[] = {{texts::kRegisterCounts[0], 0},
                                          {texts::kRegisterCounts[1], 1},
                                          {texts::kRegisterCounts[2], 2},
                                          {texts::kRegisterCounts[3], 3}};
constexpr ListEntry kCoilEntries[] = {{texts::kCoilCounts[0], 0},
                                      {texts::kCoilCounts[1], 1},
                                      {texts::kCoilCounts[2], 2},
                                      {texts::kCoilCounts[3], 3}};

// The number ranges also stand in the label texts, so a changed limit needs both edited. The slave
// limit of 247 equals kHighestStation, which the address check uses.
constexpr ControlSpec kControls[] = {
    listControl("baudRate", texts::kBaudRate, kBaud, ListFill::Baud, kVisible, kCommunications),
    entryListControl("protocol", texts::kProtocol, kProtocol, kProtocolEntries, 0, kVisible,
                     kCommunications),
    entryListControl("parity", texts::kParity, kParity, kParityEntries, 0, kVisible,
                     kCommunications),
    listControl("stopBits", texts::kStopBits, kStop, ListFill::StopBits, kVisible, kCommunications),
    entryListControl("selectRs485", texts::kSelectRs485, kRs485, kNoYesEntries, 0, kVisible,
                     kCommunications),
    entryListControl("controlRts", texts::kControlRts, kRts, kNoYesEntries, 0, kVisible,
                     kCommunications),
    entryListControl("requireCts", texts::kRequireCts, kCts, kNoYesEntries, 0, kVisible,
                     kCommunications),
    numberField("slaveNumber", texts::kDefaultSlave, kSlaveNumber, 1, 247, kOther),
    entryListControl("registersPerMessage", texts::kRegistersPerMessage, kRegisters,
                     kRegisterEntries, 0, kVisible, kOther),
    entryListControl("coilsPerMessage", texts::kCoilsPerMessage, kCoils, kCoilEntries, 0, kVisible,
                     kOther),
    numberField("timeout", texts::kTimeout, kTimeout, 1, 255, kOther),
    numberField("pollTime", texts::kPollTime, kPollTime, 0, 255, kOther),
};

}  // namespace

// The values are positional and must follow the field order of AttributeDialogSpec. The spec sets
// no help file or context, so launchAttributeDialog takes both from the identity.
AttributeDialogSpec attributeDialog() {
    return AttributeDialogSpec{
        texts::kDialogTitle,
        texts::kEditorRevision,
        kControls,
        {},
        texts::kOk,
        texts::kCancel,
        texts::kHelp,
        // Cancel leaves the file alone.
        false,
        texts::kSaveFailed,
        VY_MB_OK,
        nullptr,
        0,
        nullptr,
    };
}

}  // namespace kalvo::drivers::korvo
