// Write Message: number translation, display-text preparation and the three
// payload forms, byte for byte.
#include <gtest/gtest.h>

#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_command.h"
#include "command_test_support.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::hexBytes;

// One row pairs a stored message number with the number the panel knows it by. From the rows, a
// local item goes out as firstLocal + 256 - number: with 13 as the first local number, 253 becomes
// 13 + 256 - 253 = 16. Numbers below firstLocal stay as they are, and with -1 even 259 and 263
// pass unchanged.
struct NumberCase {
    std::int32_t number;
    std::int32_t firstLocal;
    std::int32_t panelNumber;
};

class MessageNumberTest : public ::testing::TestWithParam<NumberCase> {};

// The formula is its own inverse: 16 gives 13 + 256 - 16 = 253 again. That is why one function can
// serve both directions, and a change that breaks the symmetry fails the second check.
TEST_P(MessageNumberTest, TranslatesLocalItemsOnly) {
    const auto& c = GetParam();
    EXPECT_EQ(panelMessageNumber(c.number, c.firstLocal), c.panelNumber);
    // The read applies the same translation to get the PC's number back.
    EXPECT_EQ(panelMessageNumber(c.panelNumber, c.firstLocal), c.number);
}

INSTANTIATE_TEST_SUITE_P(Numbers, MessageNumberTest,
                         ::testing::Values(NumberCase{12, 13, 12},    // last PLC message
                                           NumberCase{1, 13, 1},      //
                                           NumberCase{256, 13, 13},   // first local item
                                           NumberCase{255, 13, 14},   //
                                           NumberCase{253, 13, 16},   //
                                           NumberCase{256, 1, 1},     // no PLC messages
                                           NumberCase{259, -1, 259},  // system messages
                                           NumberCase{263, -1, 263},  //
                                           NumberCase{7, -1, 7}));

// Text and expected result are byte vectors because the item markers 0xFC to 0xFF and the panel
// codes from 0x80 up are not printable characters.
struct TextCase {
    const char* name;
    Bytes text;
    bool folder;
    bool plcDecimalPoint;
    Bytes prepared;
};

class DisplayTextTest : public ::testing::TestWithParam<TextCase> {};

// The text, the folder flag and the decimal point option of item 1 are all set before
// prepareDisplayText runs, as the result depends on all three.
TEST_P(DisplayTextTest, TurnsMarkersIntoPanelCodes) {
    const auto& c = GetParam();
    test::PanelProject p(panel_model::VyDuo);
    TVyMessage& message = p.panel.addMessage();
    message.setText(std::string(c.text.begin(), c.text.end()));
    message.setFolder(c.folder);
    message.dataItem1().options().plcControlledDecimalPoint = c.plcDecimalPoint;
    const std::string prepared = prepareDisplayText(message);
    EXPECT_EQ(Bytes(prepared.begin(), prepared.end()), c.prepared);
}

// Each item owns five panel codes: item 1 has 0x80 to 0x84, item 2 has 0x85 to 0x89 and item 3 has
// 0x8A to 0x8E. A run of markers is aligned to the end of its range, so two 0xFF bytes become 0x83
// 0x84 and a single 0xFE becomes 0x89. The 0xFC marker takes the code of the place before it, and
// a folder gets a '+' in front.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayTextTest,
    ::testing::Values(
        TextCase{"ThreeItems",
                 {'T', 0xFF, 0xFF, ' ', 0xFE, ' ', 0xFD, 0xFD, 0xFD},
                 false,
                 false,
                 {'T', 0x83, 0x84, ' ', 0x89, ' ', 0x8C, 0x8D, 0x8E}},
        TextCase{
            "FolderTwoFivePlaceItems",
            {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, ' ', 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 'a', 'b', 'c'},
            true,
            false,
            {'+', 0x80, 0x81, 0x82, 0x83, 0x84, ' ', 0x85, 0x86, 0x87, 0x88, 0x89, 'a', 'b', 'c'}},
        // The decimal point shares the code of the item's last place.
        TextCase{"PlcDecimalPoint",
                 {'V', '=', 0xFF, 0xFF, 0xFF, 0xFC, '%'},
                 false,
                 true,
                 {'V', '=', 0x82, 0x83, 0x84, 0x84, '%'}},
        TextCase{"PlcDecimalPointWithoutMarker", {'V', 0xFF, 0xFF}, false, true, {'V', 0x83, 0x84}},
        TextCase{"NoMarkers", {'H', 'i'}, false, false, {'H', 'i'}}),
    [](const auto& info) { return std::string(info.param.name); });

class WriteMessageTest : public ::testing::Test {
  protected:
    // Callers pass the setPoint flag that fits the panel the message was added to. Inside this
    // method the parameter hides the fixture's member of the same name. The command lives only for
    // this call, and the caller gets a copy of the finished frame.
    Bytes frameOf(const TVyMessage& message, std::int32_t firstLocal, bool setPoint,
                  bool blank = false) {
        TVyWriteMsgCmd command(message, firstLocal, setPoint, blank);
        return test::built(command);
    }

    // A text panel frame has 46 bytes and a set-point frame 42, so the offsets used in the tests
    // below hold for one kind of panel only. The first seven bytes are laid out alike in both,
    // with the message number in bytes 5 and 6, high byte first.
    test::PanelProject text{panel_model::VyDuo};
    test::PanelProject setPoint{panel_model::VySP};
};

// The length byte 0x2D is 45, one less than the 46 bytes of the frame, because the start byte is
// not counted. Everything between the number and the two checksum bytes is filled with 0xFF.
TEST_F(WriteMessageTest, BlankMessageSevenOnATextPanel) {
    TVyMessage& blank = text.panel.addMessage();
    blank.setNumber(7);
    const Bytes expected =
        test::joined({hexBytes("AA 2D 10 01 B5 00 07"), Bytes(37, 0xFF), hexBytes("A1 C8")});
    // A blank message is never translated, whatever the first local number.
    EXPECT_EQ(frameOf(blank, 0, false, true), expected);
    // Translating 7 with 5 as the first local number would give 5 + 256 - 7 = 254, so the
    // unchanged 00 07 shows that the blank flag wins.
    EXPECT_EQ(frameOf(blank, 5, false, true), expected);
}

// The set-point form carries 33 fill bytes instead of 37, which brings the length byte to 0x29, or
// 41.
TEST_F(WriteMessageTest, BlankMessageSevenOnASetPointPanel) {
    TVyMessage& blank = setPoint.panel.addMessage();
    blank.setNumber(7);
    EXPECT_EQ(frameOf(blank, 0, true, true),
              test::joined({hexBytes("AA 29 10 01 B5 00 07"), Bytes(33, 0xFF), hexBytes("E9 E7")}));
}

// After the 20 text bytes come the folder flag and level in bytes 27 and 28, the three list
// numbers in 29 to 34, the password byte, the range flag, the two limits in 37 to 40 and the
// decimal point's list number in 41 and 42. Each setting gets a distinct value where it can, so
// that swapped fields show up.
TEST_F(WriteMessageTest, PlcMessageWithThreeItemsAndEveryOption) {
    TVyMessage& message = text.panel.addMessage();
    message.setNumber(12);
    message.setPlcMessage(true);
    // The space after \xFC also ends the hex escape; without it the compiler would read the B as a
    // further hex digit.
    message.setText(std::string("A:\xFF\xFF\xFF\xFC B\xFE\xFE \xFD"));
    auto& item1 = message.dataItem1();
    item1.setListNumber(1);
    item1.decimalPointAddress().setListNumber(2);
    message.dataItem2().setListNumber(3);
    message.dataItem3().setListNumber(4);
    auto& options = item1.options();
    options.plcControlledDecimalPoint = true;
    options.passwordProtected = true;
    options.localPassword = true;
    options.rangeGiven = true;
    options.upperLimit = 65535;
    options.lowerLimit = 5;
    options.accessType = access_type::ReadOnly;
    EXPECT_EQ(frameOf(message, 13, false),
              hexBytes("AA 2D 10 01 B5 00 0C 41 3A 82 83 84 84 20 42 88 89 20 8E 20 20 20 20 20 "
                       "20 20 20 00 00 00 01 00 03 00 04 01 01 FF FF 00 05 00 02 06 6C 82"));
}

// Number 256 is the first local item, so it goes out as 13, or 0x0D. The message has no data
// items, which leaves 0xFFFF in the three list numbers and in the decimal point address. The
// limits show their defaults, 9999 (27 0F) and 0.
TEST_F(WriteMessageTest, LocalFolderIsRenumberedAndPrefixed) {
    TVyMessage& folder = text.panel.addMessage();
    folder.setNumber(256);
    folder.setFolder(true);
    folder.setLevel(1);
    folder.setText("Setup");
    EXPECT_EQ(frameOf(folder, 13, false),
              hexBytes("AA 2D 10 01 B5 00 0D 2B 53 65 74 75 70 20 20 20 20 20 20 20 20 20 20 20 "
                       "20 20 20 01 01 FF FF FF FF FF FF 00 00 27 0F 00 00 FF FF 00 1A 98"));
}

// Here the text field has 16 bytes and each limit four, high byte first: 99999999 is 05 F5 E0 FF
// and -5 is FF FF FF FB. Were the number translated with 1 as the first local number, 4 would
// become 1 + 256 - 4 = 253.
TEST_F(WriteMessageTest, SetPointMessageKeepsItsNumberAndThirtyTwoBitLimits) {
    TVyMessage& message = setPoint.panel.addMessage();
    message.setNumber(4);
    message.setPlcMessage(true);
    message.setSetPointValue(true);
    message.setText("Speed");
    auto& item1 = message.dataItem1();
    item1.setListNumber(1);
    auto& options = item1.options();
    options.fixedDecimalPoint = 2;
    options.rangeGiven = true;
    options.upperLimit = 99999999;
    options.lowerLimit = -5;
    options.accessType = access_type::WriteOnly;
    // A first local number never translates a set-point message.
    EXPECT_EQ(frameOf(message, 1, true),
              hexBytes("AA 29 10 01 B5 00 04 53 70 65 65 64 20 20 20 20 20 20 20 20 20 20 20 FF "
                       "00 00 01 02 01 05 F5 E0 FF FF FF FF FB FF FF 08 39 81"));
}

// Byte 27 holds the count of fixed decimal places on a set-point panel. The assertion pins the
// precondition: a new message starts with the "none" value, which must reach the panel as 0. The
// text is cut after 16 bytes.
TEST_F(WriteMessageTest, SetPointWithoutFixedDecimalPointSendsZero) {
    TVyMessage& message = setPoint.panel.addMessage();
    message.setSetPointValue(true);
    message.setText("Sixteen chars!!!and more");
    ASSERT_EQ(message.dataItem1().options().fixedDecimalPoint,
              TVyReadWriteTag::kNoFixedDecimalPoint);
    const Bytes frame = frameOf(message, -1, true);
    EXPECT_EQ(frame[27], 0);
    EXPECT_EQ(std::string(frame.begin() + 7, frame.begin() + 23), "Sixteen chars!!!");
}

// The 20 letters would just fit, but the '+' goes in before the cut, so the final T is lost.
TEST_F(WriteMessageTest, TextIsCutAfterTwentyBytesOnceThePlusIsIn) {
    TVyMessage& folder = text.panel.addMessage();
    folder.setFolder(true);
    folder.setText("ABCDEFGHIJKLMNOPQRST");
    const Bytes frame = frameOf(folder, -1, false);
    EXPECT_EQ(std::string(frame.begin() + 7, frame.begin() + 27), "+ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(frame[27], 1);  // the folder flag follows at once
}

// List number 0 is a real reference here and must not be confused with the 0xFFFF of an unused
// item. The number 259 travels as 01 03, and the nine characters of "PASSWORD=" put the five item
// codes at bytes 16 to 20.
TEST_F(WriteMessageTest, SystemPasswordMessageSendsListNumberZero) {
    TVyMessage& message = text.panel.addMessage();
    message.setNumber(259);
    message.setText(std::string("PASSWORD=\xFF\xFF\xFF\xFF\xFF"));
    message.dataItem1().setListNumber(0);
    message.dataItem1().options().upperLimit = 65535;
    const Bytes frame = frameOf(message, kNoFirstLocalNumber, false);
    EXPECT_EQ(Bytes(frame.begin() + 5, frame.begin() + 7), Bytes({0x01, 0x03}));
    EXPECT_EQ(Bytes(frame.begin() + 16, frame.begin() + 21), Bytes({0x80, 0x81, 0x82, 0x83, 0x84}));
    EXPECT_EQ(Bytes(frame.begin() + 29, frame.begin() + 31), Bytes({0, 0}));
    EXPECT_EQ(Bytes(frame.begin() + 37, frame.begin() + 39), Bytes({0xFF, 0xFF}));
}

TEST_F(WriteMessageTest, ItemsTheTextDoesNotShowReferToNothing) {
    // List numbers left over from an earlier transfer must not reach the panel.
    TVyMessage& message = text.panel.addMessage();
    // The text has no markers, and it is the text that decides whether an item is in use. Bytes 29
    // to 34 therefore hold 0xFFFF three times in place of 4, 5 and 6.
    message.setText("No items");
    message.dataItem1().setListNumber(4);
    message.dataItem2().setListNumber(5);
    message.dataItem3().setListNumber(6);
    const Bytes frame = frameOf(message, -1, false);
    EXPECT_EQ(Bytes(frame.begin() + 29, frame.begin() + 35), Bytes(6, 0xFF));
}

// 0x11170 loses its top digit and arrives as 0x1170, which is 4464, while -1 arrives as 0xFFFF.
// Nothing is clamped to the 16-bit range.
TEST_F(WriteMessageTest, TextPanelLimitsTravelAsTheirLowSixteenBits) {
    TVyMessage& message = text.panel.addMessage();
    message.setText(std::string("\xFF"));
    message.dataItem1().options().upperLimit = 70000;  // 0x11170
    message.dataItem1().options().lowerLimit = -1;
    const Bytes frame = frameOf(message, -1, false);
    EXPECT_EQ(Bytes(frame.begin() + 37, frame.begin() + 41), Bytes({0x11, 0x70, 0xFF, 0xFF}));
}

// Byte 35 is 0 without protection, 1 for the local password and 2 for the other one. localPassword
// is cleared while passwordProtected stays set, so the last check separates 2 from 0.
TEST_F(WriteMessageTest, PasswordByteNamesWhichPassword) {
    TVyMessage& message = text.panel.addMessage();
    auto& options = message.dataItem1().options();
    EXPECT_EQ(frameOf(message, -1, false)[35], 0);
    options.passwordProtected = true;
    options.localPassword = true;
    EXPECT_EQ(frameOf(message, -1, false)[35], 1);
    options.localPassword = false;
    EXPECT_EQ(frameOf(message, -1, false)[35], 2);
}

// The command keeps referring to the message and reads it in buildFrame, not in its constructor.
// The message must therefore outlive the command, and edits made before the build still reach the
// panel.
TEST_F(WriteMessageTest, ReadsTheMessageWhenBuilt) {
    TVyMessage& message = text.panel.addMessage();
    message.setNumber(1);
    TVyWriteMsgCmd command(message, -1, false, false);
    message.setNumber(2);
    EXPECT_EQ(test::built(command)[6], 2);
}

}  // namespace
}  // namespace kalvo
