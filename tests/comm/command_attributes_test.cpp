// Write System Attributes, Write PLC Attributes and the map data, byte for
// byte.
#include <gtest/gtest.h>

#include "comm/comm_texts.h"
#include "comm/link/crc16.h"
#include "comm/protocol/map_data.h"
#include "comm/protocol/plc_attr_codec.h"
#include "comm/protocol/plc_attr_command.h"
#include "comm/protocol/sys_attr_command.h"
#include "command_test_support.h"
#include "common/vy_exception.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::hexBytes;

// Each call of frame() builds a new command from the panel as it stands, so a test changes one
// setting and compares only the bytes that setting governs.
class SystemAttributesTest : public ::testing::Test {
  protected:
    // A keypad panel with every field set apart from the others.
    SystemAttributesTest() {
        auto& buttonsLeds = panel.buttonsLeds();
        buttonsLeds.buttonWord().setListNumber(7);
        buttonsLeds.ledWord().setListNumber(6);
        panel.annunciatorWord().setListNumber(5);
        // 0 is by button, 1 flashing and 2 by the PLC, for LEDs 1 to 5 in order.
        buttonsLeds.ledControl() = {0, 1, 2, 0, 1};
        buttonsLeds.buttonAction() = {0, 1, 2, 1, 0};
        panel.setBeeperEnabled(true);
        panel.plcPasswordRegister().setListNumber(9);
        // 12345 is 0x3039, the bytes 30 39 at offsets 16 and 17 of the frame.
        panel.setLocalPassword(12345);
        const std::int32_t lines[] = {10, 11, 20, 21};
        // All four are set even though this model has two lines, so the tests can tell an unused
        // register (FF FF) from one that was never given a number.
        for (std::size_t i = 0; i < 4; ++i) panel.lineRegisters()[i].setListNumber(lines[i]);
        panel.setFirstLocalMessageNumber(13);
    }

    Bytes frame() {
        TVyWriteSysAttrCmd command(panel);
        return test::built(command);
    }

    test::PanelProject p{panel_model::VyDuoP};
    TVyPanel& panel = p.panel;
};

// The length byte 0x22 counts 34 of the 35 bytes, all but the leading AA. Words travel high byte
// first: the button, LED and annunciator words are at offsets 6, 8 and 10, the line registers at
// 18 to 25, and the first local message number, 13, is the 00 0D before the two check bytes.
TEST_F(SystemAttributesTest, EveryFieldInItsPlace) {
    // LED control 0x825B: beeper (bit 15), LEDs 1 and 4 by button (bits 0, 3),
    // LEDs 2 and 5 flashing (bits 1, 6 and 4, 9), LED 3 by the PLC. Line
    // registers 3 and 4 are unused on a two-line panel.
    EXPECT_EQ(frame(), hexBytes("AA 22 10 01 B9 00 00 07 00 06 00 05 82 5B 00 09 30 39 00 0A 00 "
                                "0B FF FF FF FF 00 01 02 01 00 00 0D 21 F9"));
}

TEST_F(SystemAttributesTest, FourLinePanelSendsAllFourLineRegisters) {
    // Only the model changes; registers 20 and 21, set by the fixture, now go out as 00 14 and 00
    // 15 where the two-line panel sent FF FF.
    panel.setModel(panel_model::VyQuad);
    const Bytes bytes = frame();
    EXPECT_EQ(Bytes(bytes.begin() + 18, bytes.begin() + 26), hexBytes("00 0A 00 0B 00 14 00 15"));
}

TEST_F(SystemAttributesTest, WordsTheModelDoesNotUseReferToNothing) {
    // The annunciator word still holds 5 in the panel, but this model sends FF FF for it. The next
    // model also drops the button and LED words and all line registers but the first.
    panel.setModel(panel_model::VyDuo);
    Bytes bytes = frame();
    EXPECT_EQ(Bytes(bytes.begin() + 6, bytes.begin() + 12), hexBytes("00 07 00 06 FF FF"));
    panel.setModel(panel_model::VySP);
    bytes = frame();
    EXPECT_EQ(Bytes(bytes.begin() + 6, bytes.begin() + 12), hexBytes("FF FF FF FF FF FF"));
    EXPECT_EQ(Bytes(bytes.begin() + 18, bytes.begin() + 26), hexBytes("00 0A FF FF FF FF FF FF"));
}

TEST_F(SystemAttributesTest, BeeperOffAndEveryLedByThePlc) {
    panel.setBeeperEnabled(false);
    panel.buttonsLeds().ledControl() = {2, 2, 2, 2, 2};
    const Bytes bytes = frame();
    // An LED left to the PLC sets no bit, so with the beeper bit clear as well the whole word is
    // 0.
    EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.begin() + 14), hexBytes("00 00"));
}

TEST_F(SystemAttributesTest, TraceHidesTheLocalPasswordOnly) {
    TVyWriteSysAttrCmd command(panel);
    const TVyTraceMask mask = command.traceMask();
    // Offsets count from the start of the frame, AA included. The register of the PLC password at
    // 14 and 15 stays readable in the trace; only the two bytes of the local password are hidden.
    for (std::size_t offset = 0; offset < 35; ++offset) {
        EXPECT_EQ(mask.hides(offset), offset == 16 || offset == 17) << offset;
    }
}

// A PLC choice whose attribute file holds the 32-byte header and `block`.
TVyProjectPlc plcWithBlock(const Bytes& block) {
    TVyProjectPlc plc;
    plc.attributes.assign(32, 0);
    plc.attributes[0] = 3;
    plc.attributes[1] = 7;
    plc.attributes.insert(plc.attributes.end(), block.begin(), block.end());
    return plc;
}

TEST(PlcAttributesTest, NineByteBlockWithItsInnerChecksum) {
    const TVyProjectPlc plc = plcWithBlock(hexBytes("09 00 11 22 33 44 55 66 77"));
    TVyWritePlcAttrCmd command(plc);
    const Bytes frame = test::built(command);
    // The block's length field 09 goes out as 0B because it also counts the two bytes of the inner
    // checksum, 69 7A. CF 86 is the check of the frame itself.
    EXPECT_EQ(frame, hexBytes("AA 11 10 01 BC 0B 00 11 22 33 44 55 66 77 69 7A CF 86"));
    // The inner checksum covers the nine bytes before it, high byte first.
    const std::uint16_t inner = crc16Xmodem(std::span(frame).subspan(5, 9));
    EXPECT_EQ(frame[14], inner >> 8);
    EXPECT_EQ(frame[15], inner & 0xFF);
}

TEST(PlcAttributesTest, LengthFieldTravelsLowByteFirst) {
    // The field is sent as it reads, plus 2, whatever the block's size.
    Bytes block(34, 0xAB);
    // The field reads 0x0120 and is sent as 0x0122, low byte 22 first, although the block has only
    // 34 bytes.
    block[0] = 0x20;
    block[1] = 0x01;
    const Bytes payload = encodePlcAttributes(plcWithBlock(block));
    EXPECT_EQ(payload[0], 0x22);
    EXPECT_EQ(payload[1], 0x01);
    EXPECT_EQ(payload.size(), block.size() + 2);
}

TEST(PlcAttributesTest, NoAttributeBlockSendsAnEmptyOne) {
    // With no attributes at all the field counts as 0, so 02 00 is sent, followed by its checksum.
    TVyProjectPlc plc;
    const Bytes payload = encodePlcAttributes(plc);
    const std::uint16_t inner = crc16Xmodem(Bytes{0x02, 0x00});
    EXPECT_EQ(payload, Bytes({0x02, 0x00, static_cast<std::uint8_t>(inner >> 8),
                              static_cast<std::uint8_t>(inner & 0xFF)}));
}

TEST(PlcAttributesTest, ABlockTooLongForOneFrameIsRefused) {
    // 247 bytes, the inner checksum and the seven bytes around the payload make a frame of 256,
    // whose length byte is 255, the most it can hold. One byte more would not fit.
    const TVyProjectPlc longest = plcWithBlock(Bytes(247, 0));
    TVyWritePlcAttrCmd fits(longest);
    EXPECT_EQ(test::built(fits)[1], 255);

    const TVyProjectPlc tooLong = plcWithBlock(Bytes(248, 0));
    TVyWritePlcAttrCmd command(tooLong);
    // The command is made outside the try block: a block that is too long must be refused when the
    // frame is built, not by the constructor.
    try {
        command.buildFrame();
        FAIL() << "a 248-byte block was sent";
    } catch (const TVyException& e) {
        EXPECT_EQ(e.text(), comm_texts::kFileCorrupted);
    }
}

TEST(PlcAttributesTest, TheCommandDecodesBackToTheProjectsBlock) {
    const Bytes block = hexBytes("09 00 11 22 33 44 55 66 77");
    const Bytes payload = encodePlcAttributes(plcWithBlock(block));
    const auto decoded = decodePlcAttrCommand(payload);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->checksumOk);
    // Decoding takes the 2 off the length field again and drops the checksum, so the block equals
    // the one in the project.
    EXPECT_EQ(decoded->block, block);

    Bytes damaged = payload;
    damaged[3] ^= 1;
    // A wrong checksum still gives a decoded result with checksumOk false, while three bytes, too
    // few for the field and a checksum, give none.
    EXPECT_FALSE(decodePlcAttrCommand(damaged)->checksumOk);
    EXPECT_FALSE(decodePlcAttrCommand(Bytes{0x02, 0x00, 0x00}));
}

class MapDataTest : public ::testing::Test {
  protected:
    TVyTag tagWith(std::int32_t kind, bool readOnly, const Bytes& encoded) {
        TVyTag tag(&p.project);
        tag.setValueKind(kind);
        tag.descriptor().setEncoded(encoded);
        tag.descriptor().info().readOnly = readOnly ? 1 : 0;
        return tag;
    }

    test::PanelProject p{panel_model::VyDuo};
};

TEST_F(MapDataTest, EachAddressIsFlagKindWidthAndItsEncodedBlock) {
    const AddressList list{
        tagWith(value_kind::BcdWord, false, {1, 2, 3, 4, 5}),
        tagWith(value_kind::BinaryWord, true, {6, 7, 8, 9, 10}),
        tagWith(value_kind::BcdDouble, false, {11, 12, 13, 14, 15}),
        tagWith(value_kind::BinaryDouble, true, {16, 17, 18, 19, 20}),
        tagWith(7, false, {21, 22, 23, 24, 25}),
    };
    // The map starts with the number of addresses, high byte first, and the encoded length. Words
    // have width 2 and doubles 4; a kind without a code, here 7, goes out as FF with width 0 and
    // still keeps its place in the list.
    EXPECT_EQ(encodeMapData(list, 5), hexBytes("00 05 05"
                                               " 00 08 02 01 02 03 04 05"
                                               " 01 05 02 06 07 08 09 0A"
                                               " 00 09 04 0B 0C 0D 0E 0F"
                                               " 01 06 04 10 11 12 13 14"
                                               " 00 FF 00 15 16 17 18 19"));
}

TEST_F(MapDataTest, EncodedBlocksAreFittedToTheLengthOfThePlc) {
    const AddressList list{tagWith(value_kind::BcdWord, false, {1, 2}),
                           tagWith(value_kind::BcdWord, false, {1, 2, 3, 4, 5, 6, 7, 8})};
    // The two-byte block is filled up with zeros and the eight-byte one cut to six, so all entries
    // have the same size and can be split without separators.
    EXPECT_EQ(encodeMapData(list, 6),
              hexBytes("00 02 06 00 08 02 01 02 00 00 00 00 00 08 02 01 02 03 04 05 06"));
}

TEST_F(MapDataTest, DecodesWhatItEncodes) {
    const AddressList list{tagWith(value_kind::BinaryWord, true, {6, 7, 8, 9, 10, 11, 12}),
                           tagWith(value_kind::BcdDouble, false, {1, 2, 3, 4, 5, 6, 7})};
    const Bytes map = encodeMapData(list, 7);
    const auto header = decodeMapHeader(map);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->count, 2);
    EXPECT_EQ(header->encodedLength, 7);
    // Entries start behind the three header bytes. Their length has to be passed in, since an
    // entry does not carry it.
    const auto entries = decodeMapEntries(std::span(map).subspan(3), 7);
    const std::vector<TVyMapEntry> expected{
        {true, value_kind::BinaryWord, {6, 7, 8, 9, 10, 11, 12}},
        {false, value_kind::BcdDouble, {1, 2, 3, 4, 5, 6, 7}},
    };
    EXPECT_EQ(entries, expected);

    TVyTag tag(&p.project);
    applyMapEntry(entries[0], tag);
    EXPECT_EQ(tag.valueKind(), value_kind::BinaryWord);
    EXPECT_EQ(tag.descriptor().info().readOnly, 1);
    EXPECT_EQ(tag.descriptor().encoded(), entries[0].encoded);
}

TEST_F(MapDataTest, UnknownKindCodeReadsAsMinusOne) {
    // Code 07 belongs to no kind, yet the entry is kept, so the entries still match the addresses
    // one for one.
    const auto entries = decodeMapEntries(hexBytes("00 07 02 AA BB"), 2);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].valueKind, -1);
}

TEST_F(MapDataTest, BytesThatAreNotWholeEntriesAreRefused) {
    // Six bytes for entries of 2 + 3: one entry and a piece of another.
    try {
        decodeMapEntries(hexBytes("00 08 02 01 02 00"), 2);
        FAIL() << "a partial entry was accepted";
    } catch (const TVyException& e) {
        EXPECT_EQ(e.text(), "Error T006:  Error in reading PLC Addresses");
    }
    // No bytes at all are a whole number of entries, so the result is empty and nothing is thrown.
    // A header shorter than three bytes gives no value.
    EXPECT_TRUE(decodeMapEntries({}, 5).empty());
    EXPECT_FALSE(decodeMapHeader(Bytes{0, 1}));
}

}  // namespace
}  // namespace kalvo
