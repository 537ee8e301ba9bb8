// Address validation and rebuild of the three DF1 plug-ins, loaded as the host loads them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "loaded_plugin.h"
#include "message_capture.h"

namespace kalvo::test {
namespace {

// Feeds typed addresses and hand-made encoded blocks to the three plug-ins and pins down what
// comes back: text, descriptor fields, message wording and icon. The main table sends each
// accepted address through validation, rebuild and a second validation, so both directions of the
// conversion have to agree on one seven-byte block. The other tests look at that block's layout,
// blocks that rebuild must refuse, null arguments, and a silent flag that outlasts the call that
// set it.
constexpr unsigned kPlain = VY_MB_OK;
constexpr unsigned kExcl = VY_MB_ICONEXCLAMATION;
constexpr unsigned kInfo = VY_MB_ICONINFORMATION;

// Expected wording and icon of one refusal, compared exactly, so capitals, a final full stop and a
// trailing space all count.
struct Message {
    const char* text;
    unsigned icon;
};

struct AddressCase {
    const char* plugin;
    const char* typed;
    // The form that rebuild must produce, which may differ from the typed one: "N007:010" is
    // stored as "N7:10".
    const char* stored;  // nullptr: refused with `message`
    Message message;
    int readOnly;
    int bitAddress;
};

std::ostream& operator<<(std::ostream& out, const AddressCase& c) {
    return out << c.plugin << " \"" << c.typed << "\"";
}

const Message kNone{nullptr, 0};
// Expected where a bit after a word exceeds 15, as in "N7:0/16". It differs from the next constant
// in the capital B and in the icon, so the two can't be merged.
const Message kBitPlain{"Error T02_4:  Invalid Bit address", kPlain};
const Message kNeedsSub{"Error T02_4:  Invalid bit address", kExcl};
const Message kFileNumber{"Error T02_3:  Invalid Address (Invalid file number)", kExcl};
const Message kShort{"Error T02_3:  Invalid Address", kPlain};
const Message kFlag{"Error T02_3:  Invalid Address (Invalid flag delimiter)", kExcl};
// Same wording as the constant before plus a full stop. "N7:0.1" gets the one without it and
// "T4:0.XY" this one, so a shared constant would fail one of the two.
const Message kFlagDot{"Error T02_3:  Invalid Address (Invalid flag delimiter).", kExcl};
const Message kNotUnsigned{"The number is not an unsigned value ", kInfo};

const AddressCase kCases[] = {
    // Orvane: the family's grammar.
    {"Orvane", "b3:2/1", "B3:2/1", kNone, 0, 1},
    {"Orvane", "B3/16", "B3:1/0", kNone, 0, 1},
    {"Orvane", "B3/4095", "B3:255/15", kNone, 0, 1},
    {"Orvane", "B3:0/4096", nullptr, kNeedsSub, 0, 0},
    {"Orvane", "B3:1/16", nullptr, kBitPlain, 0, 0},
    {"Orvane", "N7:0/16", nullptr, kBitPlain, 0, 0},
    {"Orvane", "T4:0", nullptr, kNeedsSub, 0, 0},
    {"Orvane", "T4:0/1", nullptr, kNeedsSub, 0, 0},
    {"Orvane", "T4:0.acc", "T4:0.ACC", kNone, 0, 0},
    {"Orvane", "T4:0.DN", "T4:0.DN", kNone, 1, 1},
    {"Orvane", "c5:3.dn", "C5:3.DN", kNone, 1, 1},
    {"Orvane", "R6:1.len", "R6:1.LEN", kNone, 0, 0},
    {"Orvane", "R12:7.fd", "R12:7.FD", kNone, 1, 1},
    {"Orvane", "T4:0.XY", nullptr, kFlagDot, 0, 0},
    {"Orvane", "T4:0.ACCX", nullptr, kFlagDot, 0, 0},
    {"Orvane", "C5:0.EN", nullptr, kFlagDot, 0, 0},
    {"Orvane", "T4.ACC:0", nullptr, {"Error T02_3:  Invalid address", kExcl}, 0, 0},
    {"Orvane", "T4:0.", nullptr, {"Error T02_3:  Invalid address", kExcl}, 0, 0},
    {"Orvane", "N8:0", nullptr, kFileNumber, 0, 0},
    {"Orvane", "N256:0", nullptr, kFileNumber, 0, 0},
    {"Orvane", "N9:0", "N9:0", kNone, 0, 0},
    {"Orvane", "N255:0", "N255:0", kNone, 0, 0},
    {"Orvane", "N007:010", "N7:10", kNone, 0, 0},
    {"Orvane", "S:1", "S:1", kNone, 1, 0},
    {"Orvane", "S:5/3", "S:5/3", kNone, 1, 1},
    {"Orvane",
     "S2:1",
     nullptr,
     {"Error T02_3:  Invalid Address (File numbers are not allowed in I,O,S types)", kPlain},
     0,
     0},
    {"Orvane", "N7:0.1", nullptr, kFlag, 0, 0},
    {"Orvane", "N7:1000", nullptr, kFlagDot, 0, 0},
    {"Orvane",
     "N7:256",
     nullptr,
     {"Error T02_3:  Invalid Address (Invalid word address).", kExcl},
     0,
     0},
    {"Orvane", "N1234:0", nullptr, {"Error T02_3:  Invalid Address ", kExcl}, 0, 0},
    {"Orvane", "N7:5/", nullptr, {"Error T02_3:  Invalid Address.", kExcl}, 0, 0},
    {"Orvane", "B3/2:1", nullptr, {"Error T02_3:  Invalid Address.", kExcl}, 0, 0},
    {"Orvane", "N7:", nullptr, {"Error T02_3:  Invalid Address.", kExcl}, 0, 0},
    {"Orvane", "N70", nullptr, {"Error T02_3:  Invalid address", kExcl}, 0, 0},
    {"Orvane", "B3", nullptr, kShort, 0, 0},
    {"Orvane", "B10", "B10:0", kNone, 0, 0},
    {"Orvane", "B3/x", nullptr, kNotUnsigned, 0, 0},
    {"Orvane", "N7:-1", nullptr, kNotUnsigned, 0, 0},
    {"Orvane", "B:1", nullptr, {"The number is an empty string ", kInfo}, 0, 0},
    {"Orvane", "X7:0", nullptr, {"Error T02_3:  Invalid Address (Invalid File type)", kExcl}, 0, 0},
    {"Orvane",
     "F8:0",
     nullptr,
     {"Kalvo does not support floating point address types", kPlain},
     0,
     0},
    {"Orvane",
     "I:10/3",
     nullptr,
     {"Error T02_3:  Invalid Address (Types I and O are not supported for SLC 500-Full Duplex).",
      kPlain},
     0,
     0},
    {"Orvane", "N7:1/12345678901", nullptr, {"Error T02_3:  Invalid Address", kInfo}, 0, 0},
    {"Orvane",
     "5-N7:0",
     nullptr,
     {"Error T02_3:  Invalid Address (Invalid File type)", kExcl},
     0,
     0},
    // Pellix: a station before the first "-".
    {"Pellix", "5-N7:0", "5-N7:0", kNone, 0, 0},
    {"Pellix", "0-n7:0", "0-N7:0", kNone, 0, 0},
    {"Pellix", "31-B3/17", "31-B3:1/1", kNone, 0, 1},
    {"Pellix", "N7:0", "N7:0", kNone, 0, 0},
    {"Pellix",
     "32-N7:0",
     nullptr,
     {"Error T02_3:  Invalid Address (Invalid Slave Address; check the range (1 - 31)).", kExcl},
     0,
     0},
    {"Pellix",
     "-N7:0",
     nullptr,
     {"Error T02_3:  Invalid Address (Invalid Slave Address).", kExcl},
     0,
     0},
    {"Pellix",
     "123-N7:0",
     nullptr,
     {"Error T02_3:  Invalid Address (Invalid Slave Address).", kExcl},
     0,
     0},
    {"Pellix", "x-N7:0", nullptr, kNotUnsigned, 0, 0},
    {"Pellix", "5-N7", nullptr, kShort, 0, 0},
    {"Pellix",
     "I:1/1",
     nullptr,
     {"Error T02_3:  Invalid Address (Types I and O are not supported for SLC 500-Half Duplex).",
      kPlain},
     0,
     0},
    // Surrat: O and I in decimal.
    {"Surrat", "I:10/3", "I:010/03", kNone, 1, 1},
    {"Surrat", "I:010/03", "I:010/03", kNone, 1, 1},
    {"Surrat", "o:5", "O:005", kNone, 1, 0},
    {"Surrat", "O:00255/15", "O:255/15", kNone, 1, 1},
    {"Surrat", "O:123456", nullptr, kFlag, 0, 0},
    {"Surrat",
     "O:256",
     nullptr,
     {"Error T02_3:  Invalid Address (Invalid word address).", kExcl},
     0,
     0},
    {"Surrat", "I:0/16", nullptr, kBitPlain, 0, 0},
    {"Surrat",
     "I1:0",
     nullptr,
     {"Error T02_3:  Invalid Address (File numbers are not allowed in I,O,S types)", kPlain},
     0,
     0},
    {"Surrat", "N7:1000", nullptr, kFlagDot, 0, 0},
    {"Surrat", "T4:0.pre", "T4:0.PRE", kNone, 0, 0},
};

class Abdf1Address : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Abdf1Address, IsStoredOrRefusedWithItsMessage) {
    const AddressCase& c = GetParam();
    LoadedPlugin plugin(c.plugin);
    ASSERT_TRUE(plugin.isLoaded()) << plugin.errorString().toStdString();
    MessageCapture capture;
    OwnedAddressInfo address;

    const bool ok = plugin.validateText(c.typed, address.info);

    // The early return matters beyond saving work: a null `stored` must not reach the comparison
    // with a std::string further down.
    if (!c.stored) {
        EXPECT_FALSE(ok);
        ASSERT_EQ(capture.messages.size(), 1u) << "every refusal shows exactly one message";
        EXPECT_EQ(capture.messages[0].text, c.message.text);
        EXPECT_EQ(capture.messages[0].icon(), c.message.icon);
        EXPECT_EQ(address.info.encodedAddress, nullptr);
        EXPECT_EQ(address.info.valid, 0);
        return;
    }
    ASSERT_TRUE(ok) << (capture.messages.empty() ? "" : capture.messages[0].text);
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_EQ(address.info.valid, 1);
    EXPECT_EQ(address.info.readOnly, c.readOnly);
    // Has to come before rebuildText, which works bitAddress out again from the last byte: for
    // T4:0.ACC it is 0 here and 1 after a rebuild.
    EXPECT_EQ(address.info.bitAddress, c.bitAddress);
    std::string rebuilt;
    ASSERT_TRUE(plugin.rebuildText(address.info, rebuilt));
    EXPECT_EQ(rebuilt, c.stored);
    // The stored form must validate again to the same encoded address.
    OwnedAddressInfo again;
    ASSERT_TRUE(plugin.validateText(rebuilt, again.info));
    EXPECT_EQ(0, std::memcmp(again.info.encodedAddress, address.info.encodedAddress, 7));
}

// No name generator is given, so tests are numbered by row, and a row inserted in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Table, Abdf1Address, ::testing::ValuesIn(kCases));

struct EncodingCase {
    const char* plugin;
    const char* typed;
    // Byte 0 is the station, or 0xFF from the two plug-ins that take none; byte 1 is the file
    // type; bytes 2-3 are the file number and 4-5 the word, high byte first; byte 6 is the bit or
    // sub-element code, 0xFF when the address names neither.
    std::array<std::uint8_t, 7> encoded;
};

TEST(Abdf1Encoding, BlockAndDescriptorFieldsFollowTheParsedAddress) {
    const EncodingCase cases[] = {
        {"Orvane", "B3/16", {0xFF, 3, 0, 3, 0, 1, 0}},
        {"Orvane", "N255:255", {0xFF, 7, 0, 255, 0, 255, 0xFF}},
        {"Orvane", "C12:4.OV", {0xFF, 5, 0, 12, 0, 4, 12}},
        {"Pellix", "5-T4:2.ACC", {5, 4, 0, 4, 0, 2, 1}},
        {"Surrat", "I:10/3", {0xFF, 1, 0, 1, 0, 10, 3}},
        {"Surrat", "S:7", {0xFF, 2, 0, 2, 0, 7, 0xFF}},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(std::string(c.plugin) + " " + c.typed);
        LoadedPlugin plugin(c.plugin);
        OwnedAddressInfo address;
        ASSERT_TRUE(plugin.validateText(c.typed, address.info));
        ASSERT_NE(address.info.encodedAddress, nullptr);
        EXPECT_EQ(
            std::vector<std::uint8_t>(address.info.encodedAddress, address.info.encodedAddress + 7),
            std::vector<std::uint8_t>(c.encoded.begin(), c.encoded.end()));
        EXPECT_EQ(address.info.addressType, c.encoded[1]);
        EXPECT_EQ(address.info.fileNumber, c.encoded[2] << 8 | c.encoded[3]);
        EXPECT_EQ(address.info.elementNumber, c.encoded[4] << 8 | c.encoded[5]);
        EXPECT_EQ(address.info.bitNumber, c.encoded[6]);
    }
}

TEST(Abdf1Encoding, RefusalLeavesTheDescriptorAsItWas) {
    LoadedPlugin plugin("Orvane");
    MessageCapture capture;
    PLC_ADDRESS_INFO info;
    // A pattern other than zero shows up a write of zeros as well. It also makes encodedAddress a
    // meaningless pointer, so the refusing path must not follow it.
    std::memset(&info, 0xA5, sizeof info);
    PLC_ADDRESS_INFO before = info;
    char text[] = "N8:0";
    EXPECT_FALSE(plugin.validate(&info, text, 0, 5, 0, 0));
    EXPECT_EQ(0, std::memcmp(&info, &before, sizeof info));
    EXPECT_STREQ(text, "N8:0");
}

// Blocks are written by hand, which allows combinations that validation of typed text refuses,
// such as type 7 with file 8.
struct RebuildCase {
    const char* plugin;
    std::array<std::uint8_t, 7> encoded;
    const char* text;  // nullptr: refused with `message`
    Message message;
};

TEST(Abdf1Rebuild, RendersOrRefusesEncodedBlocks) {
    // File bytes 1 and 7 make 1 * 256 + 7 = 263 and word bytes 1 and 0 make 256, both past 255. A
    // T block with code 5 and an R block with 0xFF name no sub-element that can be rendered and
    // are refused, whereas an N block with 0x40 in the bit place comes out as a plain word. One O
    // block gives two texts: word 8 and bit 9 are octal 010/11 in Orvane and decimal 008/09 in
    // Surrat.
    const RebuildCase cases[] = {
        {"Orvane",
         {0xFF, 9, 0, 7, 0, 0, 0xFF},
         nullptr,
         {"Error T02_3:  Invalid Address (Invalid file type)", kExcl}},
        {"Orvane",
         {0xFF, 8, 0, 8, 0, 0, 0xFF},
         nullptr,
         {"Kalvo does not support floating point address types", kPlain}},
        {"Orvane",
         {0xFF, 7, 0, 8, 0, 0, 0xFF},
         nullptr,
         {"Error T02_3:  Invalid Address (Invalid file number).", kExcl}},
        {"Orvane",
         {0xFF, 7, 1, 7, 0, 0, 0xFF},
         nullptr,
         {"Error T02_3:  Invalid Address (Invalid file number).", kExcl}},
        {"Orvane",
         {0xFF, 0, 0, 1, 0, 0, 0xFF},
         nullptr,
         {"Error T02_3:  Invalid Address (Invalid file number).", kExcl}},
        {"Orvane",
         {0xFF, 7, 0, 7, 1, 0, 0xFF},
         nullptr,
         {"Error T02_3:  Invalid Address (Invalid word address)", kExcl}},
        {"Orvane", {0xFF, 4, 0, 4, 0, 0, 5}, nullptr, {"Error T02_3:  Invalid Address.", kExcl}},
        {"Orvane", {0xFF, 6, 0, 6, 0, 0, 0xFF}, nullptr, {"Error T02_3:  Invalid Address.", kExcl}},
        {"Pellix",
         {32, 7, 0, 7, 0, 0, 0xFF},
         nullptr,
         {"Error T02_1:  Invalid Station Address", kPlain}},
        // Only Pellix reads a station byte.
        {"Orvane", {32, 7, 0, 7, 0, 0, 0xFF}, "N7:0", kNone},
        {"Pellix", {0, 3, 0, 3, 0, 4, 2}, "0-B3:4/2", kNone},
        {"Orvane", {0xFF, 7, 0, 7, 0, 10, 0x40}, "N7:10", kNone},
        {"Orvane", {0xFF, 2, 0, 2, 0, 5, 0xFF}, "S:5", kNone},
        {"Orvane", {0xFF, 6, 0, 6, 0, 1, 0}, "R6:1.LEN", kNone},
        {"Orvane", {0xFF, 0, 0, 0, 0, 8, 9}, "O:010/11", kNone},
        {"Surrat", {0xFF, 0, 0, 0, 0, 8, 9}, "O:008/09", kNone},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(std::string(c.plugin) + " -> " + (c.text ? c.text : c.message.text));
        LoadedPlugin plugin(c.plugin);
        MessageCapture capture;
        // A local copy that the descriptor points at, so it has to live until rebuildText returns.
        // The other descriptor fields stay zero, which leaves these seven bytes as the only source
        // of the text.
        std::array<std::uint8_t, 7> block = c.encoded;
        PLC_ADDRESS_INFO info{};
        info.encodedAddress = block.data();
        std::string out;
        const bool ok = plugin.rebuildText(info, out);
        if (c.text) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(out, c.text);
            EXPECT_TRUE(capture.messages.empty());
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(out, "");
            ASSERT_EQ(capture.messages.size(), 1u);
            EXPECT_EQ(capture.messages[0].text, c.message.text);
            EXPECT_EQ(capture.messages[0].icon(), c.message.icon);
        }
    }
}

// Rebuild sets bitAddress from the last byte, where 0 to 15 counts as a bit even if it is a
// sub-element code. ACC is stored as 1, so the flag changes from 0 to 1 here, and code that needs
// the validated value must read it before a rebuild.
TEST(Abdf1Rebuild, MarksBitBytesUpTo15AsBitAddresses) {
    LoadedPlugin plugin("Orvane");
    OwnedAddressInfo address;
    ASSERT_TRUE(plugin.validateText("T4:0.ACC", address.info));
    EXPECT_EQ(address.info.bitAddress, 0);
    std::string out;
    ASSERT_TRUE(plugin.rebuildText(address.info, out));
    EXPECT_EQ(address.info.bitAddress, 1) << "the sub-element code 1 reads as a bit number";

    OwnedAddressInfo word;
    ASSERT_TRUE(plugin.validateText("N7:3", word.info));
    // Set wrongly on purpose: N7:3 holds 0xFF in the last byte, so rebuild has to clear the flag,
    // not merely leave it.
    word.info.bitAddress = 1;
    ASSERT_TRUE(plugin.rebuildText(word.info, out));
    EXPECT_EQ(word.info.bitAddress, 0);
}

TEST(Abdf1Rebuild, NullDescriptorPartsAreRefusedWithoutACrash) {
    LoadedPlugin plugin("Orvane");
    MessageCapture capture;
    char out[PLC_REBUILD_BUFFER_SIZE];
    // Filled with x so that the terminator found at out[0] must have been written by the refused
    // call.
    std::memset(out, 'x', sizeof out);
    char spare[PLC_REBUILD_BUFFER_SIZE] = {};
    PLC_ADDRESS_INFO info{};
    EXPECT_FALSE(plugin.rebuild(&info, out, spare));
    EXPECT_EQ(out[0], '\0');
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, "Error T02_3:  Invalid Address.");
    EXPECT_FALSE(plugin.rebuild(nullptr, out, spare));
    EXPECT_FALSE(plugin.rebuild(&info, nullptr, spare));
    char text[] = "N7:0";
    EXPECT_FALSE(plugin.validate(nullptr, text, 0, 5, 0, 0));
    EXPECT_FALSE(plugin.validate(&info, nullptr, 0, 5, 0, 0));
}

// The flag is kept by the plug-in and not by the call: after one silent refusal, ordinary
// validation and rebuild stay silent too.
TEST(Abdf1Silence, WithOutMsgSilencesEveryLaterCallOfThatInstance) {
    // A private copy, because the lasting silence would otherwise carry over to other users of the
    // same loaded library that expect messages.
    LoadedPlugin plugin("Pellix", LoadedPlugin::Instance::PrivateCopy);
    ASSERT_TRUE(plugin.isLoaded()) << plugin.errorString().toStdString();
    MessageCapture capture;
    OwnedAddressInfo address;
    EXPECT_FALSE(plugin.validateText("N8:0", address.info));
    EXPECT_EQ(capture.messages.size(), 1u) << "messages are on until a silent call";
    capture.clear();

    EXPECT_FALSE(plugin.validateText("N8:0", address.info, /*silent=*/true));
    EXPECT_FALSE(plugin.validateText("32-N7:0", address.info));
    // Station 40 is above 31, so Pellix refuses this block and would show a message if the flag
    // had been dropped.
    std::array<std::uint8_t, 7> block{40, 7, 0, 7, 0, 0, 0xFF};
    PLC_ADDRESS_INFO info{};
    info.encodedAddress = block.data();
    std::string out;
    EXPECT_FALSE(plugin.rebuildText(info, out));
    EXPECT_TRUE(capture.messages.empty());
    // The attribute-file message ignores the flag.
    EXPECT_FALSE(plugin.atrCreateDefault(""));
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text,
              "Error M03_7:  Unable to save PLC attributes file (*.atr).");
}

// The null block makes the silent rebuild fail, and T4:0 is then refused without a message, so
// rebuild and validation share one flag.
TEST(Abdf1Silence, RebuildWithOutMsgAlsoSilences) {
    LoadedPlugin plugin("Orvane", LoadedPlugin::Instance::PrivateCopy);
    MessageCapture capture;
    PLC_ADDRESS_INFO info{};
    std::string out;
    EXPECT_FALSE(plugin.rebuildText(info, out, /*silent=*/true));
    OwnedAddressInfo address;
    EXPECT_FALSE(plugin.validateText("T4:0", address.info));
    EXPECT_TRUE(capture.messages.empty());
}

}  // namespace
}  // namespace kalvo::test
