// Address texts through the host, as the address screens validate them: the
// plug-in's grammar, the host's own screens (Z007, T002) and normalisation.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/user_interaction.h"
#include "host_test_support.h"
#include "model/address_descriptor.h"
#include "plchost/host_texts.h"
#include "plchost/plc_manager.h"
#include "plchost/plugin_library.h"

namespace kalvo {
namespace {

using test::hostUi;
using test::stagedPlugin;

// Compared character for character with what the host shows, so a change of wording in the host
// has to be made here as well.
constexpr const char* kZ007 = "Error Z007: Discrete addresses are not allowed here.";
constexpr const char* kT002 = "Error T002: Invalid Access Type";

// One validation call and its full outcome. The messages are compared as a whole list, so a
// missing, extra or reordered message fails the case, and an empty list demands silence.
struct AddressCase {
    const char* driver;
    const char* typed;
    int access;
    int dataType;
    bool accepted;
    const char* stored;  // the text after the call (the typed one when refused)
    std::vector<std::string> messages;
};

// GoogleTest finds this operator by argument-dependent lookup when it prints a failing parameter,
// so it has to stay in the namespace of AddressCase. The data type is not printed.
std::ostream& operator<<(std::ostream& out, const AddressCase& c) {
    return out << c.driver << " \"" << c.typed << "\" access " << c.access;
}

class AddressThroughHost : public ::testing::TestWithParam<AddressCase> {
  protected:
    // The scripted interaction is shared by the whole test process. Without the clearing, messages
    // from an earlier test would count against this one.
    void SetUp() override { hostUi().clear(); }
};

// Runs one row through the call that both checks and rewrites the text, then compares the four
// things it can change: result, text, messages and descriptor.
TEST_P(AddressThroughHost, StoresTheNormalFormOrShowsExactlyTheMessages) {
    const AddressCase& c = GetParam();
    TVyPlcManager2 plc(stagedPlugin(c.driver), hostUi());
    // Stops here when the library did not load, since the later checks would then fail for a
    // reason that has nothing to do with the address.
    ASSERT_TRUE(plc.isLoaded()) << stagedPlugin(c.driver);
    AddressDescriptor descriptor;
    std::string text = c.typed;

    // The text is handed over as a modifiable string and may come back rewritten. The final false
    // asks for normalisation; KeepTextValidatesWithoutNormalising passes true and gets its text
    // back as typed.
    EXPECT_EQ(plc.validateAndNormalise(descriptor, text, c.access, c.dataType, false), c.accepted);
    EXPECT_EQ(text, c.stored);
    EXPECT_EQ(hostUi().texts(), c.messages);
    // Success alone does not make the descriptor valid: an empty text returns true, yet there is
    // no address to describe, so isValid() stays false.
    EXPECT_EQ(descriptor.isValid(), c.accepted && text.size() > 0);
}

// Rows come in contrasting pairs. V0 passes with access 1 and fails with T002 at access 0.
// 255-V2000 and V2000XY both store V02000, so the prefix and the trailing letters are dropped,
// while a refused b3:2/1 keeps its lower case. T4:0.ACC is a word and passes, but T4:0.DN is a bit
// and gives Z007 at access 0 and 1 alike.
INSTANTIATE_TEST_SUITE_P(
    CrossPlugin, AddressThroughHost,
    ::testing::Values(
        // Allen-Bradley: normal forms, bits refused by the host screens.
        AddressCase{"Orvane", "N7:10", 0, 1, true, "N7:10", {}},
        AddressCase{"Orvane", "n7:10", 0, 1, true, "N7:10", {}},
        AddressCase{"Orvane", "T4:0.acc", 0, 1, true, "T4:0.ACC", {}},
        AddressCase{"Orvane", "b3:2/1", 0, 1, false, "b3:2/1", {kZ007}},
        AddressCase{"Orvane", "B3/16", 0, 1, false, "B3/16", {kZ007}},
        AddressCase{"Orvane", "T4:0.DN", 0, 1, false, "T4:0.DN", {kZ007}},
        AddressCase{"Orvane", "T4:0.DN", 1, 1, false, "T4:0.DN", {kZ007}},
        AddressCase{"Orvane",
                    "N8:0",
                    0,
                    1,
                    false,
                    "N8:0",
                    {"Error T02_3:  Invalid Address (Invalid file number)"}},
        AddressCase{"Pellix", "5-N7:0", 0, 1, true, "5-N7:0", {}},
        AddressCase{"Surrat", "I:10/3", 1, 1, false, "I:10/3", {kZ007}},
        // Tavlin: octal V memory, five-digit normal form.
        AddressCase{"Tavlin", "V2000", 0, 1, true, "V02000", {}},
        AddressCase{"Tavlin", "v2000", 0, 0, true, "V02000", {}},
        AddressCase{"Tavlin", "255-V2000", 0, 1, true, "V02000", {}},
        AddressCase{"Tavlin", "V2000XY", 0, 1, true, "V02000", {}},
        AddressCase{"Tavlin", "V0", 1, 1, true, "V00000", {}},
        AddressCase{"Tavlin", "V0", 0, 1, false, "V0", {kT002}},
        AddressCase{"Tavlin", "V400", 0, 1, false, "V400", {"Error T02_3:  Invalid Address."}},
        AddressCase{"Tavlin",
                    "X0",
                    0,
                    1,
                    false,
                    "X0",
                    {"Error T02_7:  Address type does not match Tag data type, or the address "
                     "is invalid."}},
        // Korvo: map values and normal forms; a coil is a bit.
        AddressCase{"Korvo", "x,5,12,y", 0, 1, true, "0-C12", {}},
        AddressCase{"Korvo", "x,7,5,y", 0, 3, true, "0-N5", {}},
        AddressCase{"Korvo", "0-C12", 0, 1, true, "0-C12", {}},
        AddressCase{"Korvo", "0-F5", 0, 1, false, "0-F5", {kZ007}},
        // An empty text is an address not given: nothing is asked.
        AddressCase{"Orvane", "", 0, 1, true, "", {}},
        AddressCase{"Korvo", "", 2, 1, true, "", {}}));

// A row for the access check alone. There is no stored text or message list, because validate()
// does not hand a text back and the sole message expected is T002.
struct AccessCase {
    const char* driver;
    const char* text;
    int access;
    bool accepted;
};

std::ostream& operator<<(std::ostream& out, const AccessCase& c) {
    return out << c.driver << " " << c.text << " access " << c.access;
}

class AccessRule : public ::testing::TestWithParam<AccessCase> {
  protected:
    // Empties the shared message list, as the test compares it whole.
    void SetUp() override { hostUi().clear(); }
};

// A read-only address may be asked for read only; a writable one for anything.
TEST_P(AccessRule, RefusesWithT002WhereTheAddressForbidsTheAccess) {
    const AccessCase& c = GetParam();
    TVyPlcManager2 plc(stagedPlugin(c.driver), hostUi());
    AddressDescriptor descriptor;
    // The data type is fixed at 1, so the rows differ only in driver, address and access.
    EXPECT_EQ(plc.validate(descriptor, c.text, c.access, 1), c.accepted);
    // A refusal must show T002 exactly once, and an accepted access must show nothing.
    const std::vector<std::string> expected =
        c.accepted ? std::vector<std::string>{} : std::vector<std::string>{kT002};
    EXPECT_EQ(hostUi().texts(), expected);
    // Accepted rows leave the message list empty, so there is an icon to look at only after a
    // refusal.
    if (!c.accepted) {
        EXPECT_EQ(hostUi().messages().front().icon, MessageIcon::Stop);
    }
}

// For the read-only addresses S:5 and V0, access 1 is the one value that passes; 0 and 2 are
// refused, and so is -1 for S:5. The writable N7:0 takes 0, 1, 2 and even 5, so the rule does not
// limit the access value itself.
INSTANTIATE_TEST_SUITE_P(
    ReadOnlyAndWritable, AccessRule,
    ::testing::Values(AccessCase{"Orvane", "N7:0", 0, true}, AccessCase{"Orvane", "N7:0", 1, true},
                      AccessCase{"Orvane", "N7:0", 2, true}, AccessCase{"Orvane", "N7:0", 5, true},
                      AccessCase{"Orvane", "S:5", 0, false}, AccessCase{"Orvane", "S:5", 1, true},
                      AccessCase{"Orvane", "S:5", 2, false}, AccessCase{"Orvane", "S:5", -1, false},
                      AccessCase{"Tavlin", "V0", 0, false}, AccessCase{"Tavlin", "V0", 1, true},
                      AccessCase{"Tavlin", "V0", 2, false}, AccessCase{"Tavlin", "V2000", 2, true},
                      AccessCase{"Korvo", "0-C12", 1, true}));

// For tests that need several calls on one manager or descriptor and so do not fit a table row. It
// starts each of them with an empty message list.
class HostValidation : public ::testing::Test {
  protected:
    void SetUp() override { hostUi().clear(); }
};

// Calls the plug-in's exported function directly, because the host's own validation would stop
// these bit addresses with Z007 before anything could be rebuilt.
TEST_F(HostValidation, BitAddressesPassThePlugInAloneAndRebuildCanonically) {
    struct {
        const char* typed;
        // A file B3 word holds 16 bits, so B3/16 counts on into the next word: 16 / 16 gives word
        // 1 and the remainder gives bit 0, hence B3:1/0.
        const char* rebuilt;
    } const cases[] = {{"b3:2/1", "B3:2/1"}, {"B3:2/1", "B3:2/1"}, {"B3/16", "B3:1/0"}};
    TVyPlcManager2 plc(stagedPlugin("Orvane"), hostUi());
    // The function fetched below points into this library, so the library object stays in scope
    // until the last call.
    PluginLibrary library(stagedPlugin("Orvane"));
    auto validatePlc = library.function<ValidatePlcFn>(PLC_SYM_VALIDATE);
    ASSERT_NE(validatePlc, nullptr);
    for (const auto& c : cases) {
        AddressDescriptor descriptor;
        // The export takes a non-const char pointer, so the literal is first copied into a string
        // whose buffer may be written to.
        std::string writable = c.typed;
        ASSERT_TRUE(validatePlc(&descriptor.info(), writable.data(), 0, 5, 0, 0)) << c.typed;
        // On this direct path the host does not fill in the length, so the test does it before the
        // rebuild. 7 is the length the host records for Orvane in the next test.
        descriptor.setEncodedLength(7);
        EXPECT_EQ(descriptor.info().bitAddress, 1) << c.typed;
        // No text is passed in: the address comes back from the descriptor's contents alone, which
        // shows that nothing was lost in encoding.
        EXPECT_EQ(plc.rebuild(descriptor), c.rebuilt);
    }
    EXPECT_TRUE(hostUi().texts().empty());
}

// The length depends on the driver and not on the text: N7:10, V2000 and 0-C12 have five
// characters each, but encode to 7, 6 and 5 bytes.
TEST_F(HostValidation, EncodedLengthComesFromThePlugInDetails) {
    struct {
        const char* driver;
        const char* text;
        std::size_t length;
    } const cases[] = {{"Orvane", "N7:10", 7}, {"Tavlin", "V2000", 6}, {"Korvo", "0-C12", 5}};
    for (const auto& c : cases) {
        TVyPlcManager2 plc(stagedPlugin(c.driver), hostUi());
        AddressDescriptor descriptor;
        ASSERT_TRUE(plc.validate(descriptor, c.text, 0, 1)) << c.driver;
        EXPECT_EQ(descriptor.encodedLength(), c.length) << c.driver;
        // The recorded length and the bytes handed out have to agree.
        EXPECT_EQ(descriptor.encoded().size(), c.length) << c.driver;
    }
}

// Fills the descriptor once with a good address, then lets three refusals run against the same
// object. Each fails at a different stage, so writing to the descriptor before the last stage has
// passed would show up here.
TEST_F(HostValidation, FailedValidationLeavesTheRecordAsItWas) {
    TVyPlcManager2 plc(stagedPlugin("Orvane"), hostUi());
    AddressDescriptor descriptor;
    ASSERT_TRUE(plc.validate(descriptor, "N7:10", 0, 1));
    // Copies, not references, as they must keep the old state while the same descriptor goes
    // through the failing calls.
    const std::vector<std::uint8_t> before = descriptor.encoded();
    const PLC_ADDRESS_INFO fieldsBefore = descriptor.info();

    // Refused by the plug-in, by the bit screen and by the access screen.
    EXPECT_FALSE(plc.validate(descriptor, "N8:0", 0, 1));
    EXPECT_FALSE(plc.validate(descriptor, "B3:4/2", 0, 1));
    EXPECT_FALSE(plc.validate(descriptor, "S:5", 0, 1));

    EXPECT_EQ(descriptor.encoded(), before);
    // The refused texts include a bit and a read-only word, so a partial write would be likely to
    // show in these fields.
    EXPECT_EQ(descriptor.info().bitAddress, fieldsBefore.bitAddress);
    EXPECT_EQ(descriptor.info().readOnly, fieldsBefore.readOnly);
    EXPECT_EQ(descriptor.info().elementNumber, fieldsBefore.elementNumber);
    EXPECT_EQ(plc.rebuild(descriptor), "N7:10");
}

TEST_F(HostValidation, KeepTextValidatesWithoutNormalising) {
    TVyPlcManager2 plc(stagedPlugin("Tavlin"), hostUi());
    AddressDescriptor descriptor;
    // Lower case and four digits: normalisation would turn this into V02000, so an unchanged text
    // proves that the flag was obeyed.
    std::string text = "v2000";
    EXPECT_TRUE(plc.validateAndNormalise(descriptor, text, 0, 1, true));
    EXPECT_EQ(text, "v2000");
    // Only the rewriting is skipped; the descriptor is still filled.
    EXPECT_TRUE(descriptor.isValid());
}

// One descriptor is validated twice with different addresses, to tell a renewed descriptor from
// one left as it was.
TEST_F(HostValidation, RevalidateKeepsTheTextAndRenewsTheDescriptor) {
    TVyPlcManager2 plc(stagedPlugin("Tavlin"), hostUi());
    AddressDescriptor descriptor;
    // Access 1: a read-only word passes, as stored addresses are re-read.
    EXPECT_TRUE(plc.revalidate(descriptor, "V0", 1));
    const std::vector<std::uint8_t> inputRegister = descriptor.encoded();
    // The constant string shows that revalidation needs no write access to the stored text, even
    // when that text is not in normal form.
    const std::string stored = "v2000";
    EXPECT_TRUE(plc.revalidate(descriptor, stored, 1));
    EXPECT_EQ(stored, "v2000");
    // V0 and V2000 encode differently, so equal bytes would mean that the second call kept the old
    // address.
    EXPECT_NE(descriptor.encoded(), inputRegister);
    EXPECT_EQ(plc.rebuild(descriptor), "V02000");

    // A fresh descriptor, since the one above is already valid and could not show that an empty
    // text leaves it unfilled.
    AddressDescriptor untouched;
    EXPECT_TRUE(plc.revalidate(untouched, "", 1));
    EXPECT_FALSE(untouched.isValid());
    EXPECT_TRUE(hostUi().texts().empty());
}

TEST_F(HostValidation, ValidateIfPresentCallsNothingForAnEmptyText) {
    // No plug-in at all: an empty text is still fine, anything else is P001.
    TVyPlcManager2 none("/nonexistent/Nothing", hostUi());
    AddressDescriptor descriptor;
    // The empty text has to come first: the check for silence after it would otherwise see the
    // P001 of the other call.
    EXPECT_TRUE(none.validateIfPresent(descriptor, "", 0, 1));
    EXPECT_TRUE(hostUi().texts().empty());
    EXPECT_FALSE(none.validateIfPresent(descriptor, "N7:0", 0, 1));
    EXPECT_EQ(hostUi().texts(), std::vector<std::string>{host_texts::kValidateMissing});
}

TEST_F(HostValidation, LibraryWithoutValidatePlcGivesP001WithTheDefaultIcon) {
    // The path carries no library suffix, unlike those from stagedPlugin(), and the manager loads
    // it all the same.
    TVyPlcManager2 plc(PLCHOST_FIXTURE_DIR "/NoValidate", hostUi());
    // Separates this case from a missing library: the file loads, and only the export is absent,
    // yet the user gets the same P001.
    ASSERT_TRUE(plc.isLoaded());
    AddressDescriptor descriptor;
    std::string text = "N7:0";
    EXPECT_FALSE(plc.validateAndNormalise(descriptor, text, 0, 1, false));
    const auto messages = hostUi().messages();
    // Fatal, because the checks below index the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Error P001: Load dll Procedure failed\nUnable to validate PLC address\n\nPossible "
              "reason: Unable to locate correct PLC DLL.");
    // T002 carries the Stop icon; this message carries none.
    EXPECT_EQ(messages[0].icon, MessageIcon::None);
    EXPECT_EQ(text, "N7:0");
    EXPECT_FALSE(descriptor.isValid());
}

}  // namespace
}  // namespace kalvo
