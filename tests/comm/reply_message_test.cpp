// The message reply: marker codes back to markers, the item fields of both
// panel forms, blanks, and what Write Message sends coming back unchanged.
#include <gtest/gtest.h>

#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_reply.h"
#include "comm/protocol/panel_replies.h"
#include "comm/protocol/payload_frames.h"
#include "command_test_support.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::hexBytes;

// A text-panel message as the panel stores it: number 2, the 20 text bytes
// given (blank-padded), then the item fields of `fields` (17 bytes).
Bytes textPanelMessage(const Bytes& text, const Bytes& fields) {
    Bytes stored{0x00, 0x02};
    stored.insert(stored.end(), text.begin(), text.end());
    // Pads or cuts the text to 20 bytes behind the two of the number, so the fields start at
    // offset 22 whatever text came in. With 17 field bytes the record is 39 long. The fields must
    // therefore be added after this step.
    stored.resize(22, ' ');
    stored.insert(stored.end(), fields.begin(), fields.end());
    return stored;
}

// By offset: folder 0, level 1, three item list numbers 2 to 7, password 8, range flag 9, upper
// limit 10, lower limit 12, decimal point list 14, access flags 16. Tests copy these bytes and
// change single ones.
const Bytes kPlainFields = hexBytes("00 00 FF FF FF FF FF FF 00 00 27 0F 00 00 FF FF 00");

class MessageReplyTest : public ::testing::Test {
  protected:
    // The record the reply decodes for `panel`; fails the test when there is none.
    TVyMessage decoded(const Bytes& stored, TVyPanel& panel) {
        const auto reply =
            TVyPanelReplies().decode(buildReplyFrame(180, encodeMessageReply(stored)), &panel);
        const auto* message = dynamic_cast<const TVyMsgResp*>(reply.get());
        if (!message || !message->message()) {
            // ASSERT macros return without a value and would not compile in a function that
            // returns a record, so the failure is added by hand and an empty record goes back.
            ADD_FAILURE() << "no message decoded";
            return TVyMessage(panel);
        }
        // Returned as a copy, since the reply that owns the record ends with this function.
        return *message->message();
    }

    test::PanelProject text{panel_model::VyDuo};
    test::PanelProject setPoint{panel_model::VySP};
};

struct CodesCase {
    const char* name;
    Bytes wire;
    bool folder;
    Bytes restored;
};

class RestoreTextTest : public ::testing::TestWithParam<CodesCase> {};

TEST_P(RestoreTextTest, CodesBecomeMarkers) {
    const auto& c = GetParam();
    const std::string restored = restoreDisplayText(c.wire, c.folder);
    EXPECT_EQ(Bytes(restored.begin(), restored.end()), c.restored);
}

// Item one's codes 0x82 to 0x84 become 0xFF; 0x85 and 0x89 become 0xFE for item two, 0x8A and 0x8E
// become 0xFD for item three. In the decimal point row the first 0x84 is the digit and its repeat
// becomes 0xFC. 0x8F and 0x90, just past the item codes, stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Texts, RestoreTextTest,
    ::testing::Values(
        CodesCase{"ThreeDigits", {'X', 0x82, 0x83, 0x84, ' ', ' '}, false, {'X', 0xFF, 0xFF, 0xFF}},
        // The last place's code twice: a digit and the decimal point after it.
        CodesCase{"DecimalPoint", {0x83, 0x84, 0x84, 'm'}, false, {0xFF, 0xFF, 0xFC, 'm'}},
        CodesCase{"ItemsTwoAndThree",
                  {0x85, 0x89, ' ', 0x8A, 0x8E},
                  false,
                  {0xFE, 0xFE, ' ', 0xFD, 0xFD}},
        CodesCase{"FolderPlus", {'+', 'M', 'e', 'n', 'u', ' ', ' '}, true, {'M', 'e', 'n', 'u'}},
        CodesCase{"TrailingWhiteSpace", {'A', ' ', '\t', ' '}, false, {'A'}},
        CodesCase{"OtherCodesStay", {0x7F, 0x8F, 0x90}, false, {0x7F, 0x8F, 0x90}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageReplyTest, TextPanelFieldsWithEveryOption) {
    // Items 1..3 at 5, 6, 7; local password; range 1, 65535 .. 3; the decimal
    // point from list entry 8; read only.
    const Bytes stored =
        textPanelMessage({'V', 0x83, 0x84, 0x84, ' ', 0x89, ' ', 0x8E},
                         hexBytes("00 00 00 05 00 06 00 07 01 01 FF FF 00 03 00 08 06"));
    const TVyMessage message = decoded(stored, text.panel);
    EXPECT_EQ(message.number(), 2);
    // 0x83 and the first 0x84 give two 0xFF, the second 0x84 gives 0xFC, 0x89 gives 0xFE and 0x8E
    // gives 0xFD. The blanks that padded the text to 20 bytes are dropped.
    EXPECT_EQ(message.text(), std::string("V\xFF\xFF\xFC \xFE \xFD"));
    EXPECT_FALSE(message.isFolder());
    const auto& item1 = message.dataItem1();
    EXPECT_EQ(item1.listNumber(), 5);
    EXPECT_EQ(message.dataItem2().listNumber(), 6);
    EXPECT_EQ(message.dataItem3().listNumber(), 7);
    EXPECT_EQ(item1.decimalPointAddress().listNumber(), 8);
    const auto& options = item1.options();
    EXPECT_TRUE(options.passwordProtected);
    EXPECT_TRUE(options.localPassword);
    EXPECT_TRUE(options.rangeGiven);
    EXPECT_EQ(options.upperLimit, 65535);  // unsigned: a Binary maximum
    EXPECT_EQ(options.lowerLimit, 3);
    // The last field byte, 0x06, holds two flags: 0x02 for the PLC's decimal point and 0x04 for
    // read only.
    EXPECT_TRUE(options.plcControlledDecimalPoint);
    EXPECT_EQ(options.fixedDecimalPoint, TVyReadWriteTag::kNoFixedDecimalPoint);
    EXPECT_EQ(options.accessType, access_type::ReadOnly);
}

TEST_F(MessageReplyTest, DecimalPointListIsReadOnlyWhenThePlcControlsIt) {
    // Flags 0x08 mean write only and leave 0x02 clear, so the list number 8 in the decimal point
    // field is not taken over.
    const TVyMessage message = decoded(
        textPanelMessage({0x84}, hexBytes("00 00 FF FF FF FF FF FF 00 00 00 00 00 00 00 08 08")),
        text.panel);
    EXPECT_FALSE(message.dataItem1().options().plcControlledDecimalPoint);
    EXPECT_EQ(message.dataItem1().decimalPointAddress().listNumber(), kNotInAddressList);
    EXPECT_EQ(message.dataItem1().options().accessType, access_type::WriteOnly);
}

TEST_F(MessageReplyTest, FolderComesBackWithoutItsPlus) {
    Bytes fields = kPlainFields;
    fields[0] = 1;  // folder
    fields[1] = 2;  // level
    const TVyMessage message = decoded(textPanelMessage({'+', 'S', 'e', 't'}, fields), text.panel);
    EXPECT_EQ(message.text(), "Set");
    EXPECT_TRUE(message.isFolder());
    EXPECT_EQ(message.level(), 2);
}

struct PasswordCase {
    std::uint8_t wire;
    bool protectedItem;
    bool local;
};

// MessageReplyTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PasswordByteTest : public MessageReplyTest,
                         public ::testing::WithParamInterface<PasswordCase> {};

// One byte answers two questions: 0 leaves the item unprotected but still reads as local, 1
// protects it with the local password, and 2 and 7 alike protect it without that password.
TEST_P(PasswordByteTest, NamesProtectionAndWhichPassword) {
    Bytes fields = kPlainFields;
    fields[8] = GetParam().wire;
    // The options are copied, because the record they come from is a temporary that ends with this
    // statement; a reference into it would dangle.
    const auto options = decoded(textPanelMessage({'P'}, fields), text.panel).dataItem1().options();
    EXPECT_EQ(options.passwordProtected, GetParam().protectedItem);
    EXPECT_EQ(options.localPassword, GetParam().local);
}

INSTANTIATE_TEST_SUITE_P(Codes, PasswordByteTest,
                         ::testing::Values(PasswordCase{0, false, true},
                                           PasswordCase{1, true, true},
                                           PasswordCase{2, true, false},
                                           PasswordCase{7, true, false}));

TEST_F(MessageReplyTest, BothAccessBitsLeaveTheAccessTypeAlone) {
    // 0x0C names no access type; a record must never hold one outside 0..2.
    Bytes fields = kPlainFields;
    // 0x04 and 0x08 together, read only and write only at once. Neither is applied, and the record
    // keeps ReadWrite.
    fields[16] = 0x0C;
    EXPECT_EQ(decoded(textPanelMessage({'A'}, fields), text.panel).dataItem1().options().accessType,
              access_type::ReadWrite);
    const Bytes setPointStored = hexBytes(
        "00 01 41 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 FF 00 00 01 00 00 00 00 00 00 00 "
        "00 00 00 FF FF 0C");
    EXPECT_EQ(decoded(setPointStored, setPoint.panel).dataItem1().options().accessType,
              access_type::ReadWrite);
}

TEST_F(MessageReplyTest, BlankMessageDecodesToNumberZero) {
    // Number 9 goes in and 0 comes out, because a blank message does not hand its number to the
    // record.
    const TVyMessage message = decoded(encodeBlankMessage(9, false), text.panel);
    EXPECT_EQ(message.number(), 0);
    EXPECT_TRUE(message.text().empty());
}

TEST_F(MessageReplyTest, SetPointFields) {
    // Number 4 "Speed", item list 1, two fixed decimals, range 99999999 .. -5,
    // decimal point list 3, PLC decimal point and write only.
    const Bytes stored = hexBytes(
        "00 04 53 70 65 65 64 20 20 20 20 20 20 20 20 20 20 20 FF 00 00 01 02 01 05 F5 E0 FF FF "
        "FF FF FB 00 03 0A");
    // The list number is at offset 20, the decimals at 22, the range flag at 23, then two signed
    // four-byte limits: 05 F5 E0 FF is 99999999 and FF FF FF FB is -5. A text panel has two-byte
    // unsigned limits instead. Flags 0x0A are 0x08, write only, plus 0x02, the PLC's decimal
    // point.
    const TVyMessage message = decoded(stored, setPoint.panel);
    EXPECT_EQ(message.number(), 4);
    EXPECT_EQ(message.text(), "Speed");
    EXPECT_TRUE(message.isPlcMessage());
    EXPECT_TRUE(message.setPointValue());
    EXPECT_FALSE(message.isFolder());
    const auto& item1 = message.dataItem1();
    EXPECT_EQ(item1.listNumber(), 1);
    EXPECT_EQ(item1.decimalPointAddress().listNumber(), 3);
    EXPECT_EQ(item1.options().fixedDecimalPoint, 2);
    EXPECT_TRUE(item1.options().rangeGiven);
    EXPECT_EQ(item1.options().upperLimit, 99999999);
    EXPECT_EQ(item1.options().lowerLimit, -5);
    EXPECT_TRUE(item1.options().plcControlledDecimalPoint);
    EXPECT_EQ(item1.options().accessType, access_type::WriteOnly);
}

TEST_F(MessageReplyTest, SetPointFixedDecimalPointZeroMeansNone) {
    // The blank form supplies the size and the number. The fill then clears everything behind the
    // number, including the decimals byte at offset 22 that this test is about.
    Bytes stored = encodeBlankMessage(1, true);
    std::fill(stored.begin() + 2, stored.end(), 0);
    stored[2] = 'A';
    EXPECT_EQ(decoded(stored, setPoint.panel).dataItem1().options().fixedDecimalPoint,
              TVyReadWriteTag::kNoFixedDecimalPoint);
}

TEST_F(MessageReplyTest, WhatWriteMessageSendsComesBack) {
    TVyMessage& sent = text.panel.addMessage();
    sent.setNumber(5);
    sent.setText(std::string("Lvl \xFF\xFF\xFF\xFF\xFF\xFC m \xFE\xFE"));
    sent.dataItem1().setListNumber(1);
    // This list number comes back only because plcControlledDecimalPoint is set below; without
    // that flag the decoder leaves it out.
    sent.dataItem1().decimalPointAddress().setListNumber(2);
    sent.dataItem2().setListNumber(3);
    auto& options = sent.dataItem1().options();
    options.plcControlledDecimalPoint = true;
    options.passwordProtected = true;
    options.localPassword = false;
    options.rangeGiven = true;
    // Above 32767, so it comes back unchanged only if the two-byte limits are read as unsigned.
    options.upperLimit = 40000;
    options.lowerLimit = 10;
    options.accessType = access_type::ReadOnly;

    const TVyMessage back = decoded(encodeMessage(sent, -1, false), text.panel);
    EXPECT_EQ(back.text(), sent.text());
    EXPECT_EQ(back.number(), 5);
    EXPECT_EQ(back.dataItem1().options(), sent.dataItem1().options());
    EXPECT_EQ(back.dataItem1().listNumber(), 1);
    EXPECT_EQ(back.dataItem1().decimalPointAddress().listNumber(), 2);
    EXPECT_EQ(back.dataItem2().listNumber(), 3);
    EXPECT_EQ(back.dataItem3().listNumber(), kNotInAddressList);
}

TEST_F(MessageReplyTest, WithoutAPanelTheReplyStillDecodesLater) {
    const Bytes stored = textPanelMessage({'H', 'i'}, kPlainFields);
    // Without a panel the form is unknown, so the reply has no record yet. It holds on to the
    // bytes, and decode() makes the record once a panel is given.
    const auto reply =
        TVyPanelReplies().decode(buildReplyFrame(180, encodeMessageReply(stored)), nullptr);
    auto* message = dynamic_cast<TVyMsgResp*>(reply.get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->message(), nullptr);
    const auto later = message->decode(text.panel);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->text(), "Hi");
    // Too short for a text panel's form: nothing is decoded.
    TVyMessage untouched(text.panel);
    // Gives 30 of the 39 bytes. The number 2 at the front is there, yet the record keeps 0, so the
    // length is judged before the number is stored.
    EXPECT_FALSE(decodeMessage(Bytes(stored.begin(), stored.begin() + 30), untouched));
    EXPECT_EQ(untouched.number(), 0);
}

}  // namespace
}  // namespace kalvo
