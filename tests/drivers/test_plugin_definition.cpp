/*
 * Assembles one constant plug-in definition from static tables. The attribute table and the
 * control table share the byte offsets from the header, which is how a control finds its
 * attribute, and the check order refers to controls by name. testPlugin() joins them with an
 * identity, a grammar and the dialog texts.
 */
#include "test_plugin_definition.h"

#include "dexmor/dexmor.h"

namespace kalvo::test {
namespace {

using namespace drivers;

// Turns down each address: both calls return false and leave the arguments untouched.
class NoGrammar : public AddressGrammar {
  public:
    bool validate(CDexmor&, PLC_ADDRESS_INFO&, char*) const override { return false; }
    bool rebuild(CDexmor&, PLC_ADDRESS_INFO&, char*) const override { return false; }
};

// Entries follow the offsets without a gap, 34 to 41, so kTestFileLength is 42, one past the last.
// A new attribute needs its offset, an entry here and a longer file length.
constexpr AttributeEntry kEntries[] = {
    enumAttribute(kBaudAt, AttributeEnum::Baud, BAUD_9600),
    smallCodeAttribute(kRegistersAt, 3, 3),
    numberAttribute(kSlaveAt, 1),
    keptAttribute(kKeptAt, 0x11),
    enumAttribute(kParityAt, AttributeEnum::Parity, PARITY_EVEN),
    numberAttribute(kTimeoutAt, 30),
    enumAttribute(kInterfaceAt, AttributeEnum::Interface, INTERFACE_RS232),
    enumAttribute(kRtsAt, AttributeEnum::ControlRts, CONTROL_RTS_NO),
};

constexpr ListEntry kRegisters[] = {{"4", 0}, {"16", 1}, {"32", 2}, {"64", 3}};
constexpr ListEntry kNoYes[] = {{"No", 0}, {"Yes", 1}};

// The order is that of the dialog, not of the offsets. kKeptAt has no control here.
constexpr ControlSpec kControls[] = {
    listControl("baud", "Baud Rate", kBaudAt, ListFill::Baud, ControlState::Visible, "Comms"),
    listControl("parity", "Parity", kParityAt, ListFill::Parity, ControlState::Visible, "Comms"),
    listControl("interface", "Interface", kInterfaceAt, ListFill::Interface, ControlState::Disabled,
                "Comms"),
    entryListControl("rts", "Control RTS", kRtsAt, kNoYes, 0, ControlState::Hidden),
    numberField("slave", "Slave ( 1-247 )", kSlaveAt, 1, 247, "Other"),
    entryListControl("registers", "Registers", kRegistersAt, kRegisters, 0, ControlState::Visible,
                     "Other"),
    numberField("timeout", "Timeout", kTimeoutAt, 1, 255),
};

// These strings must match control names above. The order is the reverse of the one in kControls.
constexpr const char* kCheckOrder[] = {"timeout", "slave"};

}  // namespace

// Both statics are built on the first call, the grammar first because the definition takes it;
// later calls return the same object.
const PluginDefinition& testPlugin() {
    static const NoGrammar grammar;
    static const PluginDefinition definition{
        PluginIdentity{42, 7, 0, "Maker", "", "Proto", " - Rev Z", "Image", "Maker.hlp", 0x111,
                       0x222, 5, 0, 0, 0, 0, 1, 0, 0},
        grammar,
        AttributeLayout{kTestFileLength, kEntries},
        AttributeDialogSpec{"Test Attributes", "Rev Z", kControls, kCheckOrder, "&OK", "&Cancel",
                            "&Help", true, "Could not save", VY_MB_ICONSTOP, nullptr, 0, nullptr},
    };
    return definition;
}

}  // namespace kalvo::test
