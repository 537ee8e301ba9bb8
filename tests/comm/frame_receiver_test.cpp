/*
 * Feeds scripted bytes to receiveFrame and checks the link error, the frame returned and how many
 * bytes were left unread. The receiver skips everything up to the start byte 0xAA and takes the
 * next byte as the length, which counts itself and all that follows. A length outside 6 to 69 ends
 * the attempt at once; otherwise the rest is read and its checksum compared. The trace tests check
 * which of these bytes reach the trace file.
 */
#include "comm/link/frame_receiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "comm/link/scripted_port.h"
#include "test_replies.h"
#include "trace_file.h"

namespace kalvo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using End = TVyPortScript::End;

// On the line this is AA 08 10 01 00 0B 00 56 A3: nine bytes with a length of 8.
const Bytes kAck = test::makeFrame(0x00, {0x0B, 0x00});

// Changes the high byte of the checksum, for kAck from A3 to A2, and leaves the length intact so
// that the whole frame is still read.
Bytes corruptLastByte(Bytes frame) {
    frame.back() ^= 0x01;
    return frame;
}

// Gives A3 56 for kAck, which a receiver reading the checksum high byte first would accept.
Bytes swapChecksum(Bytes frame) {
    std::swap(frame[frame.size() - 2], frame[frame.size() - 1]);
    return frame;
}

// When an error is expected, frame is empty: a failed attempt hands back no partial data.
struct ReceiveCase {
    const char* name;
    Bytes line;  // what the far end sends
    End end;     // how reading ends after it
    std::int32_t linkError;
    Bytes frame;           // expected frame when linkError is 0
    std::size_t leftOver;  // bytes the receiver must not have read
};

// ctest lists a case by its name, not its bytes.
void PrintTo(const ReceiveCase& c, std::ostream* out) {
    *out << c.name;
}

class FrameReceiverTest : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(FrameReceiverTest, ReceivesOrFailsWithTheLinkError) {
    const ReceiveCase& c = GetParam();
    auto script = std::make_shared<TVyPortScript>();
    script->feed(c.line, c.end);
    TVyScriptedPort port(script);
    TVyReceiveBuffer buffer;
    // The known fill lets the loop at the end tell untouched bytes from written ones.
    buffer.fill(0xEE);

    const TVyReceiveOutcome outcome = receiveFrame(port, buffer);

    EXPECT_EQ(outcome.linkError, c.linkError);
    EXPECT_EQ(Bytes(outcome.frame.begin(), outcome.frame.end()), c.frame);
    EXPECT_EQ(script->unreadBytes(), c.leftOver);
    // Nothing lands past the longest reply.
    for (std::size_t i = frame::kMaxReplyLength + 1; i < buffer.size(); ++i) {
        ASSERT_EQ(buffer[i], 0xEE) << "offset " << i;
    }
}

// The longest reply has 63 payload bytes, so its length byte is 1 + 2 + 1 + 63 + 2 = 69, and 70 is
// the first one refused. After a refused length the receiver does not look for another start byte:
// AA AA takes the second AA as length 170 and leaves three bytes unread. A failed read gives the
// same error as silence.
INSTANTIATE_TEST_SUITE_P(
    Replies, FrameReceiverTest,
    ::testing::Values(
        ReceiveCase{"ShortReply", kAck, End::TimedOut, kLinkNoError, kAck, 0},
        ReceiveCase{"NoiseBeforeStartByte", test::join({{0x13, 0x37, 0x00, 0x10}, kAck}),
                    End::TimedOut, kLinkNoError, kAck, 0},
        ReceiveCase{"StartByteInsidePayload", test::makeFrame(0x12, {0xAA, 0x06, 0xAA}),
                    End::TimedOut, kLinkNoError, test::makeFrame(0x12, {0xAA, 0x06, 0xAA}), 0},
        ReceiveCase{"OtherHeaderBytes", test::makeFrame(0x12, {}, 0xFF, 0x00), End::TimedOut,
                    kLinkNoError, test::makeFrame(0x12, {}, 0xFF, 0x00), 0},
        ReceiveCase{"LongestReply", test::makeFrame(0x12, Bytes(63, 0x42)), End::TimedOut,
                    kLinkNoError, test::makeFrame(0x12, Bytes(63, 0x42)), 0},
        ReceiveCase{"BytesAfterTheFrameStayUnread", test::join({kAck, {0x99, 0xAA}}), End::TimedOut,
                    kLinkNoError, kAck, 2},
        ReceiveCase{"LengthSeventy",
                    test::join({{0xAA, 0x46}, Bytes(80, 0x10)}),
                    End::TimedOut,
                    kLinkBadLength,
                    {},
                    80},
        ReceiveCase{"LengthTwoHundredFiftyFive",
                    test::join({{0xAA, 0xFF}, Bytes(300, 0x01)}),
                    End::TimedOut,
                    kLinkBadLength,
                    {},
                    300},
        ReceiveCase{"SecondStartByteIsTheLength",
                    {0xAA, 0xAA, 0x06, 0x10, 0x01},
                    End::TimedOut,
                    kLinkBadLength,
                    {},
                    3},
        ReceiveCase{
            "LengthZero", {0xAA, 0x00, 0x10, 0x01, 0x00}, End::TimedOut, kLinkBadLength, {}, 3},
        ReceiveCase{"LengthFive",
                    {0xAA, 0x05, 0x10, 0x01, 0x00, 0x00},
                    End::TimedOut,
                    kLinkBadLength,
                    {},
                    4},
        ReceiveCase{"BadChecksum", corruptLastByte(kAck), End::TimedOut, kLinkChecksum, {}, 0},
        ReceiveCase{
            "SwappedChecksumBytes", swapChecksum(kAck), End::TimedOut, kLinkChecksum, {}, 0},
        ReceiveCase{"Silence", {}, End::TimedOut, kLinkTimeout, {}, 0},
        ReceiveCase{"NoiseOnly", {0x01, 0x02, 0x03}, End::TimedOut, kLinkTimeout, {}, 0},
        ReceiveCase{
            "SilenceInsideTheFrame", {0xAA, 0x08, 0x10, 0x01}, End::TimedOut, kLinkTimeout, {}, 0},
        ReceiveCase{
            "ReadFailsInsideTheFrame", {0xAA, 0x08, 0x10}, End::Failed, kLinkTimeout, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameReceiverTrace, NoiseIsSkippedButTraced) {
    // Set up before the receive call so that the trace catches the bytes from the first one on.
    test::TraceFile trace;
    auto script = std::make_shared<TVyPortScript>();
    script->feed(test::join({{0x13, 0x37}, kAck}));
    TVyScriptedPort port(script);
    TVyReceiveBuffer buffer;

    ASSERT_EQ(receiveFrame(port, buffer).linkError, kLinkNoError);
    // The acknowledgement's checksum is 0xA356, low byte first.
    EXPECT_EQ(trace.text(), "Panel said:\n13 37 aa 08 10 01 00 0b 00 56 a3 ");
}

// The bytes 10 01 after the refused length 0x46 are never read, so they must not show up in the
// trace either.
TEST(FrameReceiverTrace, RefusedLengthStopsTheTraceAtTheLengthByte) {
    test::TraceFile trace;
    auto script = std::make_shared<TVyPortScript>();
    script->feed(Bytes{0x00, 0xAA, 0x46, 0x10, 0x01});
    TVyScriptedPort port(script);
    TVyReceiveBuffer buffer;

    ASSERT_EQ(receiveFrame(port, buffer).linkError, kLinkBadLength);
    EXPECT_EQ(trace.text(), "Panel said:\n00 aa 46 ");
}

}  // namespace
}  // namespace kalvo
