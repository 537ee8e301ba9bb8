/*
 * Checks frame bytes in both directions: the CRC-16 sum, the frames that commands build, and the
 * checksum test and fields of replies. Commands are compared with literal bytes, while replies
 * come mostly from test::makeFrame and are damaged on purpose where they must be refused. A frame
 * is one byte longer than its length byte says. The checksum leaves out the start byte: 06 10 01
 * 12 sums to 0x65B8, which ends the frame as B8 65.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "comm/link/command_frame.h"
#include "comm/link/crc16.h"
#include "comm/link/frame_format.h"
#include "comm/link/reply_frame.h"
#include "payload_cmd.h"
#include "test_replies.h"

namespace kalvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

using test::PayloadCmd;

TEST(Crc16Xmodem, CheckValueOfTheStandardText) {
    constexpr std::string_view text = "123456789";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(crc16Xmodem({bytes, text.size()}), 0x31C3);
    // Continuing a sum gives the same as summing at once.
    EXPECT_EQ(crc16Xmodem({bytes + 4, 5}, crc16Xmodem({bytes, 4})), 0x31C3);
    // No input leaves the starting value untouched, and that is 0 unless a caller passes an
    // earlier sum.
    EXPECT_EQ(crc16Xmodem({}), 0x0000);
}

struct FrameExample {
    const char* name;
    std::uint8_t code;
    Bytes payload;
    Bytes expected;
};

// ctest lists a case by its name, not its bytes.
void PrintTo(const FrameExample& c, std::ostream* out) {
    *out << c.name;
}

class CommandFrameExamples : public ::testing::TestWithParam<FrameExample> {};

TEST_P(CommandFrameExamples, BuildByteForByteAndAgain) {
    const FrameExample& example = GetParam();
    PayloadCmd command(example.code, example.payload);
    EXPECT_EQ(command.built(), example.expected);
    // The link rebuilds the same object for its retry.
    EXPECT_EQ(command.built(), example.expected);
    // The check runs on the literal bytes, so the builder and the checker cannot agree merely by
    // sharing a mistake.
    EXPECT_TRUE(frame::checksumOk(example.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CommandFrameExamples,
    ::testing::Values(
        FrameExample{"StatusId", 0x12, {}, {0xAA, 0x06, 0x10, 0x01, 0x12, 0xB8, 0x65}},
        FrameExample{"ClearMemory", 0x0B, {}, {0xAA, 0x06, 0x10, 0x01, 0x0B, 0xA0, 0xE6}},
        FrameExample{"ReadMessageStart",
                     0xB4,
                     {0x00, 0x01},
                     {0xAA, 0x08, 0x10, 0x01, 0xB4, 0x00, 0x01, 0xB2, 0x4D}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandFrame, LongestCommandFillsTheWholeBuffer) {
    // 249 payload bytes and 7 others make 256. The length byte is then 249 + 6 = 255, its largest
    // value; one more payload byte would wrap it to 0.
    PayloadCmd command(0xBA, Bytes(249, 0x5A));
    const Bytes frame = command.built();
    ASSERT_EQ(frame.size(), 256u);
    EXPECT_EQ(frame[1], 255);
    EXPECT_TRUE(frame::checksumOk(frame));
}

TEST(CommandFrame, LengthShorterThanTheEnvelopeIsRefused) {
    class Broken : public TVyXCmd {
      public:
        Broken() : TVyXCmd(0x12) {}

      protected:
        // Overwrites the length with 3, less than the 6 that a frame without payload has, so
        // buildFrame must throw instead of placing a checksum by it.
        void fillPayload(FrameBuffer& frame) const override { frame[frame::kOffsetLength] = 3; }
    } broken;
    EXPECT_THROW(broken.buildFrame(), std::logic_error);
}

struct ChecksumCase {
    const char* name;
    Bytes frame;
    bool accepted;
};

// ctest lists a case by its name, not its bytes.
void PrintTo(const ChecksumCase& c, std::ostream* out) {
    *out << c.name;
}

Bytes swapChecksum(Bytes frame) {
    std::swap(frame[frame.size() - 2], frame[frame.size() - 1]);
    return frame;
}

Bytes withExtraByte(Bytes frame) {
    // The length byte keeps its old value, so the frame's size is now length + 2.
    frame.push_back(0);
    return frame;
}

class ChecksumTest : public ::testing::TestWithParam<ChecksumCase> {};

TEST_P(ChecksumTest, AcceptsOnlyAMatchingLowByteFirstChecksum) {
    EXPECT_EQ(frame::checksumOk(GetParam().frame), GetParam().accepted);
}

// LengthBelowEnvelope has 4 bytes and length 3, which agree with each other, so only the minimum
// length can refuse it. OtherHeaderBytes shows that the header values are not compared with fixed
// ones.
INSTANTIATE_TEST_SUITE_P(
    Replies, ChecksumTest,
    ::testing::Values(
        ChecksumCase{"Good", test::makeFrame(0x00, {0x0B, 0x00}), true},
        ChecksumCase{"SwappedChecksumBytes", swapChecksum(test::makeFrame(0x00, {0x0B, 0x00})),
                     false},
        ChecksumCase{"OtherHeaderBytes", test::makeFrame(0x12, {1, 2}, 0x55, 0x66), true},
        ChecksumCase{"LongestReply", test::makeFrame(0x12, Bytes(63, 0xAA)), true},
        ChecksumCase{"SizeDisagreesWithLength", withExtraByte(test::makeFrame(0x00)), false},
        ChecksumCase{"LengthBelowEnvelope", {0xAA, 0x03, 0x10, 0x01}, false},
        ChecksumCase{"Empty", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyFrame, KeepsTheEnvelopeOfTheFrame) {
    const Bytes frame = test::makeFrame(0xB8, {9, 9, 9}, 0x21, 0x43);
    TVyXResp reply(frame);
    EXPECT_EQ(reply.startByte(), 0xAA);
    // 3 payload bytes + 6, not counting the start byte.
    EXPECT_EQ(reply.length(), 9);
    EXPECT_EQ(reply.header1(), 0x21);
    EXPECT_EQ(reply.header2(), 0x43);
    EXPECT_EQ(reply.code(), 0xB8);
}

}  // namespace
}  // namespace kalvo
