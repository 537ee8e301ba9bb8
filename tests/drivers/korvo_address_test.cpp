// Korvo address texts through the real plug-in: map values and normal forms,
// the encoded block, the normal form stored by the host, and every refusal
// with its exact messages and icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "loaded_plugin.h"
#include "message_capture.h"

namespace kalvo::test {
namespace {

using Block = std::array<std::uint8_t, 5>;

constexpr unsigned kPlain = VY_MB_OK;
constexpr unsigned kExcl = VY_MB_ICONEXCLAMATION;
constexpr unsigned kInfo = VY_MB_ICONINFORMATION;

struct Message {
    const char* text;
    unsigned icon;
};

const Message kConversion{
    "Error T02_3:  Invalid Address (Error Converting Korvo Address to Modbus Address).", kPlain};
const Message kKorvoIndex{"Error T02_3:  Invalid Address (Invalid Korvo Index).", kPlain};
const Message kMapFile{
    "Error T02_3:  Invalid Address (Not getting correct string from Korvo map file).", kPlain};
const Message kTypeName{"Error T02_2:  Invalid Address Type", kExcl};
// Same text as the next one; only the icon tells the two refusals apart.
const Message kIndexTooLong{"Error T02_3:  Invalid Address", kExcl};
const Message kNoTableDigit{"Error T02_3:  Invalid Address", kPlain};
const Message kNotHolding{"Error T02_2:  Invalid Address Type", kPlain};
// The small a in address is part of the expected text and sets this one apart from kNoTableDigit.
const Message kRegister{"Error T02_3:  Invalid address", kPlain};
const Message kStationLength{"Error T02_1:  Invalid station number", kPlain};
const Message kStationHigh{"Error T02_1:  Invalid Station Number", kPlain};
const Message kWordEmpty{"The number is an empty string ", kInfo};
const Message kWordNotUnsigned{"The number is not an unsigned value ", kInfo};
const Message kWordRange{"The number is out of range.", kInfo};
const Message kLongEmpty{"The number is not entered ", kInfo};
const Message kLongNotUnsigned{"The number is not an unsigned value", kInfo};

class KorvoPlugin : public ::testing::Test {
  protected:
    void SetUp() override {
        plugin_ = std::make_unique<LoadedPlugin>("Korvo");
        ASSERT_TRUE(plugin_->isLoaded()) << plugin_->errorString().toStdString();
    }

    // Compares everything captured so far, in order; it does not clear the capture, so a second
    // call in one test includes earlier messages. An empty list means that nothing was shown.
    void expectMessages(const std::vector<Message>& expected) {
        // A wrong count returns from this helper, which keeps the loop below inside both vectors;
        // the calling test goes on.
        ASSERT_EQ(capture_.messages.size(), expected.size())
            << ::testing::PrintToString(capture_.texts());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(capture_.messages[i].text, expected[i].text) << "message " << i;
            EXPECT_EQ(capture_.messages[i].icon(), expected[i].icon) << "icon of message " << i;
        }
    }

    std::unique_ptr<LoadedPlugin> plugin_;
    MessageCapture capture_;
};

// ---- Accepted texts ----

struct AcceptedCase {
    std::string text;
    // Station, table code, register high byte, register low byte and a fifth byte that is 0 in
    // these cases. For 0-C12 the register is 12 + 1 = 13.
    Block encoded;
    int readOnly;
    int bitAddress;
    const char* normalForm;
};

// Lets GoogleTest show the text of a failing case instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const AcceptedCase& c) {
    return out << '"' << c.text << '"';
}

const AcceptedCase kAccepted[] = {
    // Map values: the tag type is field 2, the index field 3; the rest is ignored.
    {"Level,5,12,0", {0, 3, 0, 13, 0}, 0, 0, "0-C12"},
    {"Speed,7,5,0", {0, 3, 0x10, 0x0B, 0}, 0, 0, "0-N5"},
    {",5,12,", {0, 3, 0, 13, 0}, 0, 0, "0-C12"},
    {"a,2,3,b,c,d", {0, 0, 0x10, 0x04, 0}, 0, 1, "0-O4099"},
    {"x,5,2047,y", {0, 3, 0x08, 0x00, 0}, 0, 0, "0-C2047"},
    {"x,7,2047,y", {0, 3, 0x1F, 0xFF, 0}, 0, 0, "0-N2047"},
    {"x,19,1023,y", {0, 3, 0x0F, 0xFF, 0}, 0, 0, "0-FP1023"},
    {"x,1,8191,y", {0, 1, 0x20, 0x00, 0}, 1, 1, "0-I8191"},
    {"x,4,0,y", {0, 0, 0, 1, 0}, 0, 1, "0-O0"},
    // Holding registers 8193 and up have no name: station part and index 0.
    {"x,7,2048,y", {0, 3, 0x20, 0x01, 0}, 0, 0, "0-0"},
    {"x,7,2951,y", {0, 3, 0x27, 0x0F, 0}, 0, 0, "0-0"},
    // Normal forms.
    {"0-C12", {0, 3, 0, 13, 0}, 0, 0, "0-C12"},
    {"0-FP5", {0, 3, 0x08, 0x0B, 0}, 0, 0, "0-FP5"},
    {"0-F5", {0, 0, 0x10, 0x06, 0}, 0, 1, "0-O4101"},
    {"0-I0", {0, 1, 0, 1, 0}, 1, 1, "0-I0"},
    {"247-c2047", {247, 3, 0x08, 0x00, 0}, 0, 0, "247-C2047"},
    {"012-fp0", {12, 3, 0x08, 0x01, 0}, 0, 0, "12-FP0"},
    {"  9-N0", {9, 3, 0x10, 0x01, 0}, 0, 0, "9-N0"},
    // The Modbus number decides the table, whatever type the index came from.
    {"0-O10000", {0, 1, 0, 1, 0}, 1, 1, "0-I0"},
    {"x,4,43895,0", {0, 3, 0x0F, 0x38, 0}, 0, 0, "0-FP923"},
    // The station is checked as the number it converts to.
    {"0000-C5", {0, 3, 0, 6, 0}, 0, 0, "0-C5"},
    // 255 characters are still allowed in either form.
    {"x,5,12," + std::string(248, 'z'), {0, 3, 0, 13, 0}, 0, 0, "0-C12"},
    {std::string(250, ' ') + "0-C12", {0, 3, 0, 13, 0}, 0, 0, "0-C12"},
};

// WithParamInterface adds GetParam without a second Test base, which the fixture already has.
class KorvoAccepted : public KorvoPlugin, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(KorvoAccepted, EncodesAndRebuildsTheNormalForm) {
    const AcceptedCase& c = GetParam();
    OwnedAddressInfo address;
    // Fields the Korvo plug-in must leave as they were.
    address.info.addressType = 77;
    address.info.fileNumber = 0xBEEF;
    address.info.elementNumber = 0xCAFE;
    address.info.bitNumber = 0x42;

    ASSERT_TRUE(plugin_->validateText(c.text, address.info));
    expectMessages({});
    ASSERT_NE(address.info.encodedAddress, nullptr);
    Block encoded;
    std::copy_n(address.info.encodedAddress, encoded.size(), encoded.begin());
    EXPECT_EQ(encoded, c.encoded);
    EXPECT_EQ(address.info.readOnly, c.readOnly);
    EXPECT_EQ(address.info.bitAddress, c.bitAddress);
    EXPECT_EQ(address.info.valid, 1);
    EXPECT_EQ(address.info.addressType, 77);
    EXPECT_EQ(address.info.fileNumber, 0xBEEF);
    EXPECT_EQ(address.info.elementNumber, 0xCAFE);
    EXPECT_EQ(address.info.bitNumber, 0x42);

    std::string rebuilt;
    // Built from the descriptor just filled, not from the text, so "  9-N0" loses its blanks and
    // "012-fp0" becomes "12-FP0".
    EXPECT_TRUE(plugin_->rebuildText(address.info, rebuilt));
    EXPECT_EQ(rebuilt, c.normalForm);
    expectMessages({});
}

INSTANTIATE_TEST_SUITE_P(Texts, KorvoAccepted, ::testing::ValuesIn(kAccepted));

// ---- Refused texts ----

struct RefusedCase {
    std::string text;
    // In the order shown. A text that cannot be converted ends with kConversion; one that converts
    // but gives a bad station, table or register brings one message alone.
    std::vector<Message> messages;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    // Cut at 40 characters, as one case is 5000 long.
    return out << '"' << c.text.substr(0, 40) << (c.text.size() > 40 ? "...\"" : "\"");
}

// The number reached decides the refusal. N2952 gives 44097 + 5904 = 50001, whose leading 5 names
// no table; N27952 gives 44097 + 55904 = 100001, six digits that do not start with 4. I8192 gives
// 10001 + 8192 = 18193, register 8193, one past the highest accepted for I. Station 1000 fails on
// its length and 248 on its value, while 70000 is already too large for the number conversion. The
// texts padded with z or blanks are 256 characters, one more than the longest accepted.
const RefusedCase kRefused[] = {
    // Map values.
    {"x,5,2048,y", {kKorvoIndex, kConversion}},
    {"x,1,65536,y", {kKorvoIndex, kConversion}},
    {"x,5,12", {kMapFile, kConversion}},
    {"5,12", {kMapFile, kConversion}},
    {"", {kMapFile, kConversion}},
    {"x,9,1,y", {kConversion}},
    {"x,0,1,y", {kConversion}},
    {"x,,1,y", {kWordEmpty, kConversion}},
    {"x,C,1,y", {kWordNotUnsigned, kConversion}},
    {"x,70000,1,y", {kWordRange, kConversion}},
    {"x,5,,y", {kLongEmpty, kConversion}},
    {"x,5,1 ,y", {kLongNotUnsigned, kConversion}},
    // Modbus 50001: no table digit; 100001: six digits not starting with 4.
    {"x,7,2952,y", {kNoTableDigit}},
    {"x,7,27952,y", {kNotHolding}},
    {"x,7,65535,y", {kNotHolding}},
    {"x,1,65535,y", {kNoTableDigit}},
    {"x,1,8192,y", {kRegister}},
    {"x,5,99999,y", {kKorvoIndex, kConversion}},
    // Normal forms.
    {"248-C5", {kStationHigh}},
    {"1000-C5", {kStationLength}},
    {"-C5", {kWordEmpty, kConversion}},
    {"-", {kWordEmpty, kConversion}},
    {"x-C5", {kWordNotUnsigned, kConversion}},
    {"70000-C5", {kWordRange, kConversion}},
    {"0-X5", {kTypeName, kConversion}},
    {"0-5", {kTypeName, kConversion}},
    {"0-FPN5", {kTypeName, kConversion}},
    {"0-\xC3\x89"
     "5",
     {kTypeName, kConversion}},
    {"0-C123456", {kIndexTooLong, kConversion}},
    {"0-C", {kLongEmpty, kConversion}},
    {"0-C1-2", {kLongNotUnsigned, kConversion}},
    {"0-C2048", {kKorvoIndex, kConversion}},
    {"0-N99999", {kKorvoIndex, kConversion}},
    {"0-I9000", {kRegister}},
    {"0-N2952", {kNoTableDigit}},
    {"0-N27952", {kNotHolding}},
    // Over-long texts: the two forms word the length message differently.
    {"x,5,12," + std::string(249, 'z'),
     {{"Error T02_3:  Invalid Address (Length of address string exceeds maximum possible "
       "address length)",
       kPlain},
      kConversion}},
    {std::string(251, ' ') + "0-C12",
     {{"Error T02_3:  Invalid Address (Length of address string exceeds maximum possible "
       "address length).",
       kPlain},
      kConversion}},
    {std::string(5000, ','),
     {{"Error T02_3:  Invalid Address (Length of address string exceeds "
       "maximum possible address length)",
       kPlain},
      kConversion}},
};

class KorvoRefused : public KorvoPlugin, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(KorvoRefused, ShowsItsMessagesAndLeavesTheDescriptorAlone) {
    const RefusedCase& c = GetParam();
    OwnedAddressInfo address;
    // 5 and 6 cannot be mistaken for the 0 or 1 of an accepted address, so a write by a refusal
    // would show.
    address.info.readOnly = 5;
    address.info.bitAddress = 6;
    address.info.valid = 0;

    EXPECT_FALSE(plugin_->validateText(c.text, address.info));
    expectMessages(c.messages);
    EXPECT_EQ(address.info.encodedAddress, nullptr);
    EXPECT_EQ(address.info.readOnly, 5);
    EXPECT_EQ(address.info.bitAddress, 6);
    EXPECT_EQ(address.info.valid, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, KorvoRefused, ::testing::ValuesIn(kRefused));

// ---- Rebuild of descriptors ----

struct RebuildCase {
    Block encoded;
    const char* normalForm;  // nullptr: refused
    std::vector<Message> messages;
};

std::ostream& operator<<(std::ostream& out, const RebuildCase& c) {
    for (std::uint8_t b : c.encoded) out << int{b} << ' ';
    return out;
}

const Message kRebuildTable{"Error T02_2:  Invalid Address Type", kPlain};
// The blank at the end is part of the expected text; without it this would equal kNoTableDigit.
const Message kRebuildRegister{"Error T02_3:  Invalid Address ", kPlain};

// Two registers share each FP and N name, so 0x0801 and 0x0802 both give FP0, as (2050 - 2049) / 2
// is 0 in whole numbers, and 0x2000 gives (8192 - 4097) / 2 = 2047. The fifth byte does not
// matter. A station above 247 is refused without a message, even when the table is bad too.
// Register 0 is refused, and so is 0x2001 in table 1, but table 3 accepts registers up to 0xFFFF
// and renders those above 0x2000 as index 0.
const RebuildCase kRebuilds[] = {
    {{0, 3, 0, 13, 0}, "0-C12", {}},
    {{0, 3, 0, 13, 9}, "0-C12", {}},
    {{247, 0, 0, 1, 0}, "247-O0", {}},
    {{0, 0, 0x10, 0x01, 0}, "0-O4096", {}},
    {{0, 0, 0x20, 0x00, 0}, "0-O8191", {}},
    {{0, 1, 0x20, 0x00, 0}, "0-I8191", {}},
    {{0, 3, 0x08, 0x00, 0}, "0-C2047", {}},
    {{0, 3, 0x08, 0x01, 0}, "0-FP0", {}},
    {{0, 3, 0x08, 0x02, 0}, "0-FP0", {}},
    {{0, 3, 0x10, 0x00, 0}, "0-FP1023", {}},
    {{0, 3, 0x10, 0x01, 0}, "0-N0", {}},
    {{0, 3, 0x20, 0x00, 0}, "0-N2047", {}},
    // No name row: station part and index 0.
    {{0, 3, 0x20, 0x01, 0}, "0-0", {}},
    {{5, 3, 0xFF, 0xFF, 0}, "5-0", {}},
    {{0, 2, 0x00, 0x05, 0}, "0-0", {}},
    {{248, 3, 0, 13, 0}, nullptr, {}},
    {{255, 9, 0, 0, 0}, nullptr, {}},
    {{0, 4, 0, 13, 0}, nullptr, {kRebuildTable}},
    {{0, 255, 0, 13, 0}, nullptr, {kRebuildTable}},
    {{0, 0, 0, 0, 0}, nullptr, {kRebuildRegister}},
    {{0, 1, 0x20, 0x01, 0}, nullptr, {kRebuildRegister}},
    {{0, 2, 0xFF, 0xFF, 0}, nullptr, {kRebuildRegister}},
    {{0, 3, 0, 0, 0}, nullptr, {kRebuildRegister}},
};

class KorvoRebuild : public KorvoPlugin, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(KorvoRebuild, RendersTheEncodedBlock) {
    const RebuildCase& c = GetParam();
    OwnedAddressInfo address;
    address.info.encodedAddress = static_cast<std::uint8_t*>(std::malloc(c.encoded.size()));
    std::copy(c.encoded.begin(), c.encoded.end(), address.info.encodedAddress);

    std::string out;
    const bool ok = plugin_->rebuildText(address.info, out);
    // One field gives both expectations: nullptr means a false result and an empty output.
    EXPECT_EQ(ok, c.normalForm != nullptr);
    EXPECT_EQ(out, c.normalForm ? c.normalForm : "");
    expectMessages(c.messages);
}

INSTANTIATE_TEST_SUITE_P(Descriptors, KorvoRebuild, ::testing::ValuesIn(kRebuilds));

TEST_F(KorvoPlugin, RebuildWithoutAnEncodedBlockFailsQuietly) {
    OwnedAddressInfo address;
    // Starts non-empty, so the check below shows that a failure clears it.
    std::string out = "stale";
    EXPECT_FALSE(plugin_->rebuildText(address.info, out));
    EXPECT_EQ(out, "");
    expectMessages({});
}

TEST_F(KorvoPlugin, MapValueAndNormalFormGiveTheSameAddress) {
    OwnedAddressInfo fromMap;
    OwnedAddressInfo fromNormal;
    ASSERT_TRUE(plugin_->validateText("Tank,5,12,0", fromMap.info));
    ASSERT_TRUE(plugin_->validateText("0-C12", fromNormal.info));
    EXPECT_TRUE(std::equal(fromMap.info.encodedAddress, fromMap.info.encodedAddress + 5,
                           fromNormal.info.encodedAddress));
    EXPECT_EQ(plugin_->normalise("0-C12"), "0-C12");
    // The small letter and the leading zero go: c012 becomes C12.
    EXPECT_EQ(plugin_->normalise("0-c012"), "0-C12");
}

TEST_F(KorvoPlugin, SilentExportsSilenceTheLoadedInstanceForGood) {
    // A private copy, because silence lasts as long as the loaded instance and would otherwise
    // hide the messages that later tests expect.
    LoadedPlugin silent("Korvo", LoadedPlugin::Instance::PrivateCopy);
    ASSERT_TRUE(silent.isLoaded()) << silent.errorString().toStdString();
    OwnedAddressInfo address;

    EXPECT_FALSE(silent.validateText("248-C5", address.info));
    expectMessages({kStationHigh});
    capture_.clear();

    EXPECT_FALSE(silent.validateText("248-C5", address.info, /*silent=*/true));
    // Asked without the silent flag, yet nothing may show: the call before has silenced the
    // instance.
    EXPECT_FALSE(silent.validateText("0-X5", address.info));
    // The refusals above left the pointer null, so no earlier block is lost here.
    address.info.encodedAddress = static_cast<std::uint8_t*>(std::malloc(5));
    // Table 7 would otherwise bring the kRebuildTable message.
    const Block badTable{0, 7, 0, 1, 0};
    std::copy(badTable.begin(), badTable.end(), address.info.encodedAddress);
    std::string out;
    EXPECT_FALSE(silent.rebuildText(address.info, out));
    expectMessages({});
}

}  // namespace
}  // namespace kalvo::test
