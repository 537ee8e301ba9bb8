// The Tavlin plug-in (Koyo notation over Modbus), loaded from the stage folder
// and called through its exports as the host calls them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "atr_file_helpers.h"
#include "dexmor/dexmor.h"
#include "loaded_plugin.h"
#include "message_capture.h"

namespace kalvo::test {

// Text and icon; the button part of the style is not the plug-in's to choose.
bool operator==(const CapturedMessage& a, const CapturedMessage& b) {
    // Argument-dependent lookup finds this operator from inside the std::vector comparison because
    // it shares the namespace of the struct. Moved into the unnamed namespace below, it would not
    // be found there.
    return a.text == b.text && a.icon() == b.icon();
}
// GoogleTest calls this to print a message in a failed comparison; without it the struct would
// show up as raw bytes.
void PrintTo(const CapturedMessage& m, std::ostream* os) {
    *os << '"' << m.text << "\" icon 0x" << std::hex << m.icon();
}

namespace {

using Block = std::array<std::uint8_t, 6>;

constexpr unsigned kExclamation = VY_MB_ICONEXCLAMATION;
constexpr unsigned kInformation = VY_MB_ICONINFORMATION;

// These constants must stay above the tables that copy them. Objects in one source file are
// initialised in the order of their definitions, so a table placed earlier would copy strings that
// are not built yet.
const CapturedMessage kBadUnit{"Error T02_1:  Invalid Unit Number.", kExclamation};
const CapturedMessage kBadType{"Error T02_2:  Invalid Address Type.", kExclamation};
const CapturedMessage kBadAddress{"Error T02_3:  Invalid Address.", kExclamation};
const CapturedMessage kBadBit{"Error T02_4:  Invalid Bit Number.", kExclamation};
const CapturedMessage kNotWord{
    "Error T02_7:  Address type does not match Tag data type, or the address is invalid.",
    kExclamation};

// Loaded on the first call and then shared by the tests here, so state left behind in the plug-in
// carries over to the next test. That is why the silent exports are tried on a private copy
// instead.
LoadedPlugin& tavlin() {
    static LoadedPlugin plugin("Tavlin");
    return plugin;
}

// Copies the six encoded bytes into a value that GoogleTest can compare and print. encodedAddress
// must point to a block, so validation has to have succeeded first.
Block blockOf(const PLC_ADDRESS_INFO& info) {
    Block block{};
    std::memcpy(block.data(), info.encodedAddress, block.size());
    return block;
}

class TavlinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the bodies can call the
        // exports without checking the load again.
        ASSERT_TRUE(tavlin().isLoaded()) << tavlin().errorString().toStdString();
    }
    MessageCapture capture_;
};

// ---------------------------------------------------------------- accepted

struct Accepted {
    // Letters after the number are ignored, so V2000XY reads as V2000. A digit 8 is an error
    // instead, as V2008 shows among the refused texts.
    const char* text;
    // The form that rebuilding prints: upper case, five octal digits, and a unit without leading
    // zeros. Unit 255 stands for no unit and is left out, so 255-V2000 becomes V02000.
    const char* normal;
    // The offset is counted from 1 within the table, high byte first. V2000 is octal for 1024,
    // which gives offset 1025, or 0x04 0x01. V40000 starts a new area and has offset 1 in table 1.
    Block encoded;
    // 1 for words in the input tables 1 and 2, 0 for holding registers in table 3.
    int readOnly;
};

// Encoded: unit, Modbus table, offset high, offset low, bit (none), type code.
const Accepted kAccepted[] = {
    {"V2000", "V02000", {0xFF, 3, 0x04, 0x01, 0xFF, 2}, 0},  // holding register 1025
    {"v2000", "V02000", {0xFF, 3, 0x04, 0x01, 0xFF, 2}, 0},
    {"V0", "V00000", {0xFF, 2, 0x00, 0x01, 0xFF, 2}, 1},  // input register 1
    {"V377", "V00377", {0xFF, 2, 0x01, 0x00, 0xFF, 2}, 1},
    {"V1000", "V01000", {0xFF, 2, 0x02, 0x01, 0xFF, 2}, 1},
    {"V700", "V00700", {0xFF, 3, 0x01, 0xC1, 0xFF, 2}, 0},
    {"V1200", "V01200", {0xFF, 3, 0x02, 0x81, 0xFF, 2}, 0},
    {"V7600", "V07600", {0xFF, 3, 0x0F, 0x81, 0xFF, 2}, 0},
    {"V7777", "V07777", {0xFF, 3, 0x10, 0x00, 0xFF, 2}, 0},
    {"V10000", "V10000", {0xFF, 3, 0x10, 0x01, 0xFF, 2}, 0},
    {"V23416", "V23416", {0xFF, 3, 0x27, 0x0F, 0xFF, 2}, 0},  // offset 9999
    {"V23417", "V23417", {0xFF, 3, 0x27, 0x10, 0xFF, 2}, 0},  // offset 10000
    {"V30000", "V30000", {0xFF, 3, 0x30, 0x01, 0xFF, 2}, 0},  // offset 12289
    {"V37777", "V37777", {0xFF, 3, 0x40, 0x00, 0xFF, 2}, 0},
    {"V40000", "V40000", {0xFF, 1, 0x00, 0x01, 0xFF, 2}, 1},  // word among discrete inputs
    {"V40177", "V40177", {0xFF, 1, 0x00, 0x80, 0xFF, 2}, 1},
    {"1-V2000", "1-V02000", {1, 3, 0x04, 0x01, 0xFF, 2}, 0},
    {"1-v2000", "1-V02000", {1, 3, 0x04, 0x01, 0xFF, 2}, 0},
    {"01-V2000", "1-V02000", {1, 3, 0x04, 0x01, 0xFF, 2}, 0},
    {"247-V2000", "247-V02000", {247, 3, 0x04, 0x01, 0xFF, 2}, 0},
    {"255-V2000", "V02000", {0xFF, 3, 0x04, 0x01, 0xFF, 2}, 0},
    {"V2000XY", "V02000", {0xFF, 3, 0x04, 0x01, 0xFF, 2}, 0},
    {"V2000 junk", "V02000", {0xFF, 3, 0x04, 0x01, 0xFF, 2}, 0},
};

TEST_F(TavlinTest, AcceptedAddressesAreEncodedAndStoredInNormalForm) {
    for (const Accepted& c : kAccepted) {
        SCOPED_TRACE(c.text);
        capture_.clear();
        OwnedAddressInfo address;
        // Validation has to overwrite the two 7s, while 41 to 44 must survive. Values the plug-in
        // would not write itself make both a missing and an unwanted write visible.
        address.info.readOnly = 7;
        address.info.bitAddress = 7;
        address.info.addressType = 41;
        address.info.fileNumber = 42;
        address.info.elementNumber = 43;
        address.info.bitNumber = 44;
        ASSERT_TRUE(tavlin().validateText(c.text, address.info));
        // Fatal, because blockOf() on the next line reads through this pointer.
        ASSERT_NE(address.info.encodedAddress, nullptr);
        EXPECT_EQ(blockOf(address.info), c.encoded);
        EXPECT_EQ(address.info.readOnly, c.readOnly);
        EXPECT_EQ(address.info.bitAddress, 0);
        EXPECT_EQ(address.info.valid, 1);
        // The parsed-form fields belong to the Allen-Bradley plug-ins.
        EXPECT_EQ(address.info.addressType, 41);
        EXPECT_EQ(address.info.fileNumber, 42);
        EXPECT_EQ(address.info.elementNumber, 43);
        EXPECT_EQ(address.info.bitNumber, 44);

        std::string normal;
        // Rebuilding starts from the descriptor just validated, so the check for no messages at
        // the end covers both calls.
        EXPECT_TRUE(tavlin().rebuildText(address.info, normal));
        EXPECT_EQ(normal, c.normal);
        EXPECT_TRUE(capture_.messages.empty());
    }
}

TEST_F(TavlinTest, NormalFormValidatesToTheSameEncodedAddress) {
    for (const Accepted& c : kAccepted) {
        SCOPED_TRACE(c.normal);
        OwnedAddressInfo address;
        // Normal form has to be stable. 255-V2000 prints as V02000, which has lost its unit but
        // still encodes unit 0xFF, and the added leading zero does not change the number.
        ASSERT_TRUE(tavlin().validateText(c.normal, address.info));
        EXPECT_EQ(blockOf(address.info), c.encoded);
    }
}

// Every V number from V0 to V41237: the word areas (input registers V0-V377
// and V1000-V1177, holding registers V700-V777 and V1200-V37777, the word at
// V40000-V40177) are accepted and rebuild to their own number; the rest are
// refused, the discrete ones as not being words.
TEST_F(TavlinTest, EveryWordOfTheVMemoryRoundTrips) {
    int accepted = 0;
    // The limit is an octal literal, 17055 in decimal. The loop counts in plain integers, and %o
    // turns them into V numbers, so texts with a digit 8 or 9 do not occur here.
    for (unsigned number = 0; number <= 041237; ++number) {
        char text[16];
        std::snprintf(text, sizeof text, "V%o", number);
        char expected[16];
        // Normal form pads to five digits: 1024 is typed as V2000 and expected back as V02000.
        std::snprintf(expected, sizeof expected, "V%05o", number);
        OwnedAddressInfo address;
        // A refusal is not judged here; the total after the loop shows whether the right number of
        // words got through.
        if (!tavlin().validateText(text, address.info)) continue;
        ++accepted;
        std::string normal;
        // Several areas share a Modbus table, such as V0 and V1000 in the input registers. An
        // offset assigned to the wrong area would come back as another V number.
        ASSERT_TRUE(tavlin().rebuildText(address.info, normal)) << text;
        ASSERT_EQ(normal, expected) << text;
    }
    // In order: V0-V377, V1000-V1177, V700-V777, then V1200-V37777 in four runs that meet at
    // V7600, V10000 and V23417, and last V40000-V40177. A word wrongly refused or a gap wrongly
    // accepted changes the total of 16320.
    EXPECT_EQ(accepted, 256 + 128 + 64 + 3328 + 128 + 5903 + 6385 + 128);
}

// ---------------------------------------------------------------- refused

struct Refused {
    const char* text;
    // Expected messages in the order shown. When the number itself cannot be read, an information
    // message gives the reason first; the numbered error comes last.
    std::vector<CapturedMessage> messages;
};

// Texts are compared exactly, so trailing spaces count: the octal message for V2008 has none, the
// one for V40000/9 ends in a space. What stands before a dash is taken as the unit, so V2000-1
// fails on its unit and not on its address.
const std::vector<Refused> kRefused = {
    {"V400", {kBadAddress}},  // no area covers V400-V677
    {"V677", {kBadAddress}},
    {"V2008", {{"The number is not an octal value", kInformation}, kBadAddress}},
    {"V", {{"The number is not entered ", kInformation}, kBadAddress}},
    {"V/3", {{"The number is not entered ", kInformation}, kBadAddress}},
    {"V123456701234", {{"The number is out of range", kInformation}, kBadAddress}},
    {"X2000", {kBadAddress}},
    {"V2000/3", {kBadAddress}},  // word area without bits
    {"V40000/3", {kBadBit}},     // bits are never accepted
    {"V40000/", {kBadBit}},
    {"V40000/123", {kBadBit}},
    {"V40000/9", {{"The number is not an octal value ", kInformation}, kBadBit}},
    {"V40400/3", {kNotWord}},  // discrete area, found before the bit
    {"V40400", {kNotWord}},
    {"X0", {kNotWord}},
    {"Y10", {kNotWord}},
    {"C0", {kNotWord}},
    {"SP0", {kNotWord}},
    {"T0", {kNotWord}},
    {"CT0", {kNotWord}},
    {"S0", {kNotWord}},
    {"GX0", {kNotWord}},
    {"gy3777", {kNotWord}},
    {"248-V2000", {kBadUnit}},
    {"0-V2000", {kBadUnit}},
    {"1000-V2000", {kBadUnit}},  // too long to be converted at all
    {"V2000-1", {kBadUnit}},
    {"-V2000", {{"The number is an empty string ", kInformation}, kBadUnit}},
    {"1a-V2000", {{"The number is not an unsigned value ", kInformation}, kBadUnit}},
    {"Q100", {kBadType}},
    {"VV2000", {kBadType}},
    {"2000", {kBadType}},
    {"", {kBadType}},
    {"1-", {kBadType}},
};

TEST_F(TavlinTest, RefusedAddressesShowTheirMessagesAndLeaveTheDescriptorAlone) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.text);
        capture_.clear();
        OwnedAddressInfo address;
        // The 7s must still be there afterwards: a refused text may not leave a half-filled
        // descriptor behind.
        address.info.readOnly = 7;
        address.info.bitAddress = 7;
        address.info.valid = 7;
        EXPECT_FALSE(tavlin().validateText(c.text, address.info));
        // Comparing the whole vectors checks number and order of the messages along with their
        // text and icon.
        EXPECT_EQ(capture_.messages, c.messages);
        EXPECT_EQ(address.info.encodedAddress, nullptr);
        EXPECT_EQ(address.info.readOnly, 7);
        EXPECT_EQ(address.info.bitAddress, 7);
        EXPECT_EQ(address.info.valid, 7);
    }
}

TEST_F(TavlinTest, TheTypedTextIsNeverModified) {
    // A writable array, not a string literal, so that a change made while splitting at the dash
    // and slash or raising the case would show up in the comparison. This text is refused for its
    // bit; the next one is accepted, which covers both outcomes.
    char text[] = "1-v2000/3";
    OwnedAddressInfo address;
    EXPECT_FALSE(tavlin().validate(&address.info, text, PLC_ACCESS_READ_WRITE, 5, 0, 0));
    EXPECT_STREQ(text, "1-v2000/3");
    char good[] = "1-v2000xy";
    EXPECT_TRUE(tavlin().validate(&address.info, good, PLC_ACCESS_READ_WRITE, 5, 0, 0));
    EXPECT_STREQ(good, "1-v2000xy");
}

// ---------------------------------------------------------------- rebuild

struct Rebuilt {
    // The type code in the last byte picks prefix and width, and the offset is counted from the
    // start of that area. Y starts at 2049, so coil 2057 is 8 further on, octal 10, printed as
    // Y0010. Table 1 with offset 2049 prints as X0000 for type 0 but as V40400 for type 2.
    Block encoded;
    const char* normal;
};

// Descriptors validation never produces (discrete areas) still print in the
// width of their memory type.
const Rebuilt kRebuilt[] = {
    {{0xFF, 1, 0x08, 0x01, 0xFF, 0}, "X0000"},   // discrete input 12049
    {{0xFF, 0, 0x08, 0x09, 0xFF, 1}, "Y0010"},   // coil 2057
    {{0xFF, 0, 0x0C, 0x01, 0xFF, 3}, "C0000"},   // coil 3073
    {{0xFF, 1, 0x0C, 0x01, 0xFF, 4}, "SP000"},   // discrete input 13073
    {{0xFF, 0, 0x19, 0x09, 0xFF, 5}, "CT010"},   // coil 6409
    {{0xFF, 0, 0x18, 0x01, 0xFF, 6}, "T000"},    // coil 6145
    {{0xFF, 0, 0x14, 0x01, 0xFF, 7}, "S0000"},   // coil 5121
    {{0xFF, 1, 0x00, 0x01, 0xFF, 8}, "GX0000"},  // discrete input 10001
    {{0xFF, 0, 0x00, 0x01, 0xFF, 9}, "GY0000"},  // coil 1
    {{0xFF, 1, 0x08, 0x01, 0xFF, 2}, "V40400"},  // discrete input 12049, V side
    {{5, 1, 0x08, 0x01, 0xFF, 0}, "5-X0000"},
    {{0xFF, 3, 0x04, 0x01, 0x03, 2}, "V02000"},  // the bit byte is not read
};

TEST_F(TavlinTest, RebuildPrintsEveryMemoryTypeInItsWidth) {
    for (const Rebuilt& c : kRebuilt) {
        SCOPED_TRACE(c.normal);
        OwnedAddressInfo address;
        // Six bytes is the encoded length the plug-in reports in its details. The block is filled
        // by hand because validation does not produce these descriptors.
        address.info.encodedAddress = static_cast<std::uint8_t*>(std::malloc(6));
        std::memcpy(address.info.encodedAddress, c.encoded.data(), 6);
        std::string normal;
        EXPECT_TRUE(tavlin().rebuildText(address.info, normal));
        EXPECT_EQ(normal, c.normal);
        EXPECT_TRUE(capture_.messages.empty());
    }
}

struct BadDescriptor {
    const char* what;
    // Each block has one field out of range. Input register offset 257 is one past V377, whose
    // offset is 256, and still below V1000 at 513. Units 248 and 254 fail although 255, meaning no
    // unit, is fine.
    Block encoded;
    CapturedMessage message;
};

const BadDescriptor kBadDescriptors[] = {
    {"unit 0", {0, 3, 0x04, 0x01, 0xFF, 2}, kBadUnit},
    {"unit 248", {248, 3, 0x04, 0x01, 0xFF, 2}, kBadUnit},
    {"unit 254", {254, 3, 0x04, 0x01, 0xFF, 2}, kBadUnit},
    {"type 10", {0xFF, 3, 0x04, 0x01, 0xFF, 10}, kBadType},
    {"type 255", {0xFF, 3, 0x04, 0x01, 0xFF, 255}, kBadType},
    {"table 4", {0xFF, 4, 0x04, 0x01, 0xFF, 2}, kBadType},
    {"V at holding register 40000", {0xFF, 3, 0x00, 0x00, 0xFF, 2}, kBadAddress},
    {"V at input register 30257", {0xFF, 2, 0x01, 0x01, 0xFF, 2}, kBadAddress},
    {"X below its Modbus range", {0xFF, 0, 0x00, 0x00, 0xFF, 0}, kBadAddress},
    {"X past X1777", {0xFF, 1, 0x0F, 0xA0, 0xFF, 0}, kBadAddress},
};

TEST_F(TavlinTest, RebuildRefusesDescriptorsItCannotRender) {
    for (const BadDescriptor& c : kBadDescriptors) {
        SCOPED_TRACE(c.what);
        capture_.clear();
        OwnedAddressInfo address;
        address.info.encodedAddress = static_cast<std::uint8_t*>(std::malloc(6));
        std::memcpy(address.info.encodedAddress, c.encoded.data(), 6);
        char out[PLC_REBUILD_BUFFER_SIZE];
        // Filled with a visible character, so the empty string expected below must have been
        // written by the plug-in. The final zero keeps the comparison inside the array if nothing
        // is written at all.
        std::memset(out, 'Z', sizeof out);
        out[sizeof out - 1] = '\0';
        char spare[PLC_REBUILD_BUFFER_SIZE] = {};
        EXPECT_FALSE(tavlin().rebuild(&address.info, out, spare));
        EXPECT_STREQ(out, "");
        EXPECT_EQ(capture_.messages, std::vector<CapturedMessage>{c.message});
    }
}

TEST_F(TavlinTest, RebuildOfADescriptorWithoutBlockFails) {
    OwnedAddressInfo address;
    // Preset so that the check can tell a cleared text from one that was left alone.
    std::string normal = "unchanged";
    EXPECT_FALSE(tavlin().rebuildText(address.info, normal));
    EXPECT_EQ(normal, "");
    EXPECT_EQ(capture_.messages, std::vector<CapturedMessage>{kBadAddress});
}

TEST_F(TavlinTest, SilentExportsSilenceTheLoadedInstanceForGood) {
    // The silent setting sticks to the loaded instance. On the shared plug-in it would suppress
    // the messages that other tests wait for.
    LoadedPlugin copy("Tavlin", LoadedPlugin::Instance::PrivateCopy);
    ASSERT_TRUE(copy.isLoaded()) << copy.errorString().toStdString();
    OwnedAddressInfo address;
    // Shows first that the copy does report to this capture; without that, the empty list at the
    // end would prove nothing.
    EXPECT_FALSE(copy.validateText("V400", address.info));
    EXPECT_EQ(capture_.messages, std::vector<CapturedMessage>{kBadAddress});
    capture_.clear();
    EXPECT_FALSE(copy.validateText("V2008", address.info, /*silent=*/true));
    // Called without the silent flag, yet still expected to be quiet because of the call before
    // it. The rebuild below has no block to read and would otherwise report an invalid address.
    EXPECT_FALSE(copy.validateText("V2008", address.info));
    std::string normal;
    EXPECT_FALSE(copy.rebuildText(address.info, normal));
    EXPECT_TRUE(capture_.messages.empty());
}

// ---------------------------------------------------------------- identity

TEST_F(TavlinTest, NameCodesAndDetails) {
    LoadedPlugin& p = tavlin();
    ASSERT_NE(p.name, nullptr);
    // The double space is part of the name. It is what the manufacturer, the empty model name and
    // the protocol name from the details give when joined by single spaces.
    EXPECT_STREQ(p.name, "Veltro  Modbus (Koyo addressing) - Rev B");
    EXPECT_EQ(*p.mfgCode, 31);
    EXPECT_EQ(*p.modelCode, 3);
    EXPECT_EQ(*p.protocolCode, 0);
    ASSERT_NE(p.launchKalvo, nullptr);

    // Zeroed first, so that no check reads an indeterminate value if the plug-in leaves a field
    // alone.
    PLC_DETAILS d{};
    p.details(&d);
    EXPECT_STREQ(d.displayName, "Veltro  Modbus (Koyo addressing) - Rev B");
    EXPECT_STREQ(d.driverImageName, "Modbus_Qesta");
    EXPECT_EQ(d.mfgCode, 31);
    EXPECT_EQ(d.modelCode, 3);
    EXPECT_EQ(d.protocolCode, 0);
    EXPECT_STREQ(d.mfgName, "Veltro");
    EXPECT_STREQ(d.modelName, "");
    EXPECT_STREQ(d.protocolName, "Modbus (Koyo addressing) - Rev B");
    EXPECT_STREQ(d.helpFileName, "Veltro.hlp");
    EXPECT_EQ(d.addressHelpContext, 0x30025);
    EXPECT_EQ(d.dialogHelpContext, 0x30020);
    // Must agree with the size of Block, which the tests here use to copy encoded addresses.
    EXPECT_EQ(d.encodedAddressLength, 6);
    EXPECT_EQ(d.sizeValue2, 4);
    EXPECT_EQ(d.sizeValue3, 2);
    EXPECT_EQ(d.sizeValue4, 1);
    EXPECT_EQ(d.sizeValue5, 5);
    EXPECT_EQ(d.flag1, 1);
    EXPECT_EQ(d.flag2, 0);
    EXPECT_EQ(d.flag3, 1);
}

// ---------------------------------------------------------------- attribute file

TEST_F(TavlinTest, DefaultAttributeFileIsLayoutC) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tavlin.atr");
    ASSERT_TRUE(tavlin().atrCreateDefault(path.toUtf8().constData()));
    // Compared byte for byte, unused zeros included. The block length of 14 is two more than the
    // twelve setting bytes that follow it.
    const Bytes expected = {
        31, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,
        0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0,  // block length, low byte first
        1,                                                    // slave number
        3,  2, 0,                                             // 9600, even, one stop bit
        0,  0, 0,                                             // RS 485, RTS, CTS
        3,  3,                                                // 64 registers, 64 coils
        30, 0,                                                // timeout, poll time
        0};                                                   // RTU
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_TRUE(tavlin().atrExists(path.toUtf8().constData()));
    EXPECT_TRUE(tavlin().atrMatches(path.toUtf8().constData()));
    EXPECT_TRUE(capture_.messages.empty());
}

TEST_F(TavlinTest, OnlyItsOwnCodesMatch) {
    QTemporaryDir dir;
    const QString path = dir.filePath("other.atr");
    // The first two bytes decide. A file with 31, 3 and a single setting byte still matches, a
    // full layout with 31, 1 does not, and a one-byte file is too short to hold both codes.
    const struct {
        Bytes bytes;
        bool matches;
    } cases[] = {
        {attributeFile(31, 3, {9}), true},
        {attributeFile(31, 1, {1, 3, 2, 0, 0, 0, 0, 3, 3, 30, 0, 0}), false},
        {attributeFile(34, 1, {1, 3, 2, 0, 0, 0, 0, 3, 3, 30, 0, 0}), false},
        {Bytes{31}, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeBytes(path, c.bytes));
        EXPECT_EQ(tavlin().atrMatches(path.toUtf8().constData()) != 0, c.matches);
    }
}

TEST_F(TavlinTest, DefaultFileOnAnEmptyPathIsRefusedWithTheSaveMessage) {
    // An empty path names no file to create, so the call fails with the same message as a failed
    // save in the dialog.
    EXPECT_FALSE(tavlin().atrCreateDefault(""));
    ASSERT_EQ(capture_.messages.size(), 1u);
    EXPECT_EQ(capture_.messages[0].text,
              "Error M03_7:  Unable to save PLC attributes file (*.atr).");
}

// ---------------------------------------------------------------- robustness

// The host's 200-byte buffer sits between guard bytes; nothing may reach them.
struct GuardedBuffer {
    static constexpr std::size_t kGuard = 64;
    static constexpr char kCanary = '\x5A';
    // Guards and buffer lie in one array, so a write that runs a little too far still lands in
    // memory the test owns and can be found afterwards.
    std::array<char, kGuard + PLC_REBUILD_BUFFER_SIZE + kGuard> bytes;

    // The order matters: the whole array is filled first, then the middle is cleared, which leaves
    // the pattern in the guards alone. The pattern is not zero, so a terminator written one byte
    // too far is noticed.
    GuardedBuffer() {
        bytes.fill(kCanary);
        std::memset(out(), 0, PLC_REBUILD_BUFFER_SIZE);
    }
    char* out() { return bytes.data() + kGuard; }
    bool guardsIntact() const {
        // Walks both guards in one pass, the front one upwards and the rear one from the last byte
        // down.
        for (std::size_t i = 0; i < kGuard; ++i) {
            if (bytes[i] != kCanary || bytes[bytes.size() - 1 - i] != kCanary) return false;
        }
        return true;
    }
    // The search is limited to the buffer; a string function would run on into the guard if the
    // terminator were missing.
    bool terminated() { return std::memchr(out(), '\0', PLC_REBUILD_BUFFER_SIZE) != nullptr; }
};

// Numbers near the integer limits are included: octal 37777777777 is the largest 32-bit value and
// 40000000000 is one more, which would wrap to the valid V0 if overflow went unnoticed. Bytes such
// as 0xFF are negative where char is signed. Not all texts need be refused, so the caller handles
// both outcomes.
std::vector<std::string> badTexts() {
    std::vector<std::string> texts = {
        "-",
        "--",
        "---",
        "/",
        "//",
        "-/",
        "1-/",
        "255-",
        "255--V2000",
        "V2000//",
        "V40000//7",
        "V40000/77777777777777777777",
        "V-2000",
        "V+2000",
        "V 2000",
        " V2000",
        "V2000 ",
        "\t",
        "1- V2000",
        "1 -V2000",
        "999-V2000",
        "65536-V2000",
        "1-2-V2000",
        "V0x10",
        "V37777777777",
        "V40000000000",
        "V77777777777",
        "V99999999999",
        "SPSP0",
        "GXY0",
        "\xFC\xFD\xFE\xFF",
        "V\xFF",
        "\xFF-V2000",
        "V2000/\xFF",
        "V40000/\xFF\xFF",
    };
    // These six are longer than the rebuild buffer, with the excess in the prefix, the number, the
    // unit, the bit, the ignored tail and the dashes in turn.
    texts.push_back(std::string(1000, 'V'));
    texts.push_back("V" + std::string(500, '7'));
    texts.push_back(std::string(300, '1') + "-V2000");
    texts.push_back("V40000/" + std::string(400, '3'));
    texts.push_back("V2000" + std::string(400, 'X'));
    texts.push_back(std::string(250, '-'));
    return texts;
}

TEST_F(TavlinTest, BadTextsNeitherCrashNorOverrunTheRebuildBuffer) {
    for (const std::string& text : badTexts()) {
        // Cut to 40 characters, since the longest text has 1000 and would swamp the failure
        // output.
        SCOPED_TRACE(text.substr(0, 40));
        capture_.clear();
        OwnedAddressInfo address;
        const bool ok = tavlin().validateText(text, address.info);
        if (ok) {
            GuardedBuffer buffer;
            char spare[PLC_REBUILD_BUFFER_SIZE] = {};
            // A text that validates must also rebuild, whatever was typed after the address.
            EXPECT_TRUE(tavlin().rebuild(&address.info, buffer.out(), spare));
            EXPECT_TRUE(buffer.guardsIntact());
            EXPECT_TRUE(buffer.terminated());
        } else {
            // Every refusal ends in exactly one of the numbered address errors.
            ASSERT_FALSE(capture_.messages.empty());
            // rfind with position 0 looks at the start of the text alone, so a result of 0 means
            // that it begins with this prefix. The last message is the one to test because an
            // information message may come before it.
            EXPECT_EQ(capture_.messages.back().text.rfind("Error T02_", 0), 0u);
            EXPECT_EQ(capture_.messages.back().icon(), kExclamation);
            EXPECT_EQ(address.info.encodedAddress, nullptr);
        }
    }
}

// Every unit, table and type byte over offsets at the edges of the areas.
TEST_F(TavlinTest, AnyDescriptorRebuildsWithinTheBufferOrFails) {
    // Many of these are borders: 256 is V377, 513 is V1000, 2049 is X0000, 3072 is X1777 and 3073
    // is C0000. 16384 is V37777, and 16385 is the first holding register past it.
    const std::uint16_t offsets[] = {0,    1,     256,   513,   1025,  2049,  3072,  3073, 6401,
                                     9999, 10000, 12049, 16384, 16385, 30000, 40000, 65535};
    // 1 and 247 are the ends of the valid range, 0 and 248 lie just outside, and 255 means no
    // unit.
    const std::uint8_t units[] = {0, 1, 247, 248, 255};
    // Counts the successes among the 6120 combinations of 5 units, 6 tables, 12 types and 17
    // offsets.
    int rendered = 0;
    for (std::uint8_t unit : units) {
        for (int table = 0; table <= 5; ++table) {
            for (int type = 0; type <= 11; ++type) {
                for (std::uint16_t offset : offsets) {
                    capture_.clear();
                    OwnedAddressInfo address;
                    address.info.encodedAddress = static_cast<std::uint8_t*>(std::malloc(6));
                    // The offset is split high byte first, as in validated addresses: 1025 becomes
                    // 4 and 1.
                    const Block block{unit,
                                      static_cast<std::uint8_t>(table),
                                      static_cast<std::uint8_t>(offset >> 8),
                                      static_cast<std::uint8_t>(offset & 0xFF),
                                      0xFF,
                                      static_cast<std::uint8_t>(type)};
                    std::memcpy(address.info.encodedAddress, block.data(), 6);
                    GuardedBuffer buffer;
                    char spare[PLC_REBUILD_BUFFER_SIZE] = {};
                    const bool ok = tavlin().rebuild(&address.info, buffer.out(), spare) != 0;
                    ASSERT_TRUE(buffer.guardsIntact());
                    ASSERT_TRUE(buffer.terminated());
                    if (ok) {
                        ++rendered;
                        EXPECT_TRUE(capture_.messages.empty());
                        // Far below the size of the buffer; a long normal form such as 247-V02000
                        // has ten characters.
                        EXPECT_LT(std::strlen(buffer.out()), 16u);
                    } else {
                        // A failure has to give exactly one message and an empty text, so the host
                        // is not left with a partial address.
                        EXPECT_EQ(capture_.messages.size(), 1u);
                        EXPECT_STREQ(buffer.out(), "");
                    }
                    // Rebuilding reads the block and must not alter it, whether it succeeds or
                    // fails.
                    EXPECT_EQ(std::memcmp(address.info.encodedAddress, block.data(), 6), 0);
                }
            }
        }
    }
    // Without this the test would also pass if the plug-in refused every descriptor, and the
    // checks on rendered text would not have run.
    EXPECT_GT(rendered, 0);
}

TEST_F(TavlinTest, NullArgumentsAreRefusedQuietly) {
    char text[] = "V2000";
    OwnedAddressInfo address;
    // V2000 is a valid address elsewhere in these tests, so the null descriptor is what makes this
    // call fail.
    EXPECT_FALSE(tavlin().validate(nullptr, text, 0, 5, 0, 0));
    EXPECT_FALSE(tavlin().validate(&address.info, nullptr, 0, 5, 0, 0));
    char out[PLC_REBUILD_BUFFER_SIZE] = {};
    EXPECT_FALSE(tavlin().rebuild(nullptr, out, nullptr));
    EXPECT_FALSE(tavlin().rebuild(&address.info, nullptr, nullptr));
    // Neither of the refused validations may have attached a block to the descriptor.
    EXPECT_EQ(address.info.encodedAddress, nullptr);
}

}  // namespace
}  // namespace kalvo::test
