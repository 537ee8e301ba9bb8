/*
 * Describes the attribute dialog as data: one control per setting, each tied to a position from
 * drivers::layout_c, with the limits or choices the user gets. attributeDialog bundles these
 * tables with the texts and the save-failure message into one spec. The tables are constants with
 * static storage, so they outlast any spec built from them.
 */
#include "tavlin_attributes.h"

#include "tavlin_texts.h"

namespace kalvo::tavlin {
namespace {

using drivers::ControlSpec;
using drivers::entryListControl;
using drivers::listControl;
using drivers::ListEntry;
using drivers::ListFill;
using drivers::numberField;
using namespace drivers::layout_c;

constexpr ListEntry kProtocolEntries[] = {{text::kRtu, kRtu}};
constexpr ListEntry kNoYesEntries[] = {{text::kNo, 0}, {text::kYes, 1}};
// The number beside each text is the code tied to that choice, not the count itself: "32" goes
// with code 2.
constexpr ListEntry kRegisterEntries[] = {{text::kRegistersPerMessage[0], 0},
                                          {text::kRegistersPerMessage[1], 1},
                                          {text::kRegistersPerMessage[2], 2},
                                          {text::kRegistersPerMessage[3], 3}};
constexpr ListEntry kCoilEntries[] = {{text::kCoilsPerMessage[0], 0},
                                      {text::kCoilsPerMessage[1], 1},
                                      {text::kCoilsPerMessage[2], 2},
                                      {text::kCoilsPerMessage[3], 3}};

constexpr ControlSpec kControls[] = {
    numberField("slaveNumber", text::kSlaveNumberLabel, kSlaveNumber, 1, 247),
    listControl("baudRate", text::kBaudRateLabel, kBaud, ListFill::Baud),
    entryListControl("protocol", text::kProtocolLabel, kProtocol, kProtocolEntries),
    listControl("parity", text::kParityLabel, kParity, ListFill::Parity),
    listControl("stopBits", text::kStopBitsLabel, kStop, ListFill::StopBits),
    entryListControl("selectRs485", text::kRs485Label, kRs485, kNoYesEntries),
    entryListControl("controlRts", text::kRtsLabel, kRts, kNoYesEntries),
    entryListControl("requireCts", text::kCtsLabel, kCts, kNoYesEntries),
    entryListControl("registersPerMessage", text::kRegistersLabel, kRegisters, kRegisterEntries),
    entryListControl("coilsPerMessage", text::kCoilsLabel, kCoils, kCoilEntries),
    numberField("timeout", text::kTimeoutLabel, kTimeout, 1, 255),
    numberField("pollTime", text::kPollTimeLabel, kPollTime, 0, 255),
};

// These names must be spelled as in kControls; they are its three number fields, the ones where a
// value can be typed out of range.
constexpr const char* kOkCheckOrder[] = {"slaveNumber", "timeout", "pollTime"};

}  // namespace

drivers::AttributeDialogSpec attributeDialog() {
    return drivers::AttributeDialogSpec{
        text::kDialogTitle,
        text::kEditorRevision,
        kControls,
        kOkCheckOrder,
        text::kOk,
        text::kCancel,
        text::kHelp,
        // Cancel puts the file back as it was loaded.
        true,
        text::kSaveFailure,
        VY_MB_ICONEXCLAMATION,
        nullptr,
        0,
        nullptr,
    };
}

}  // namespace kalvo::tavlin
