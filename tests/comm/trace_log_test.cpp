/*
 * Checks the text that traffic over the link leaves in the trace, byte for byte. The link tests
 * queue a scripted reply, open the link and send one command through transact(), which fills the
 * trace from both directions; the last two tests call TVyTrace directly. TVyTrace is reached
 * through static calls, so the open trace is shared state, and a TraceFile opens it at the start
 * of a test and closes it at the end. Reading it back with text() closes it as well, so that call
 * has to follow the traffic.
 */
#include "comm/link/trace_log.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "payload_cmd.h"
#include "scripted_link.h"
#include "trace_file.h"

namespace kalvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

class TraceLogTest : public test::ScriptedLink {};

TEST_F(TraceLogTest, ExactTextOfAStatusIdExchange) {
    test::TraceFile trace;
    TVyTrace::versionComment();
    TVyTrace::comment("Status ID");
    // Five bytes before the payload, these 11 and two checksum bytes make a frame of 18; its
    // second byte holds one less, the 0x11 in the expected text.
    script->queueReply(test::makeFrame(0x12, {0x33, 0, 8, 3, 0x41, 3, 0x20, 1, 2, 0x41, 0}));
    auto link = openLink();
    test::PayloadCmd statusId(0x12);

    ASSERT_NE(link->transact(statusId), nullptr);
    EXPECT_EQ(trace.text(),
              "-- -- Program version: Version 1.03\n"
              "-- Status ID\n"
              "I said:\n"
              "aa 06 10 01 12 b8 65 \n"
              "Panel said:\n"
              "aa 11 10 01 12 33 00 08 03 41 03 20 01 02 41 00 9f b1 ");
}

TEST_F(TraceLogTest, RetryContinuesTheLineCountAcrossDirections) {
    test::TraceFile trace;
    // 33 noise bytes and no frame: the first receive times out, and the
    // retry's seven bytes follow on the same line, breaking after the 40th.
    script->queueReply(Bytes(33, 0x01));
    script->queueReply(test::makeFrame(0x00, {0x12, 0x00}));
    auto link = openLink();
    test::PayloadCmd statusId(0x12);

    ASSERT_NE(link->transact(statusId), nullptr);
    std::string noise;
    for (int i = 0; i < 33; ++i) noise += "01 ";
    EXPECT_EQ(trace.text(),
              "I said:\n"
              "aa 06 10 01 12 b8 65 \n"
              "Panel said:\n" +
                  noise +
                  "aa 06 10 01 12 b8 65\n"
                  "Panel said:\n"
                  "aa 08 10 01 00 12 00 bd 1a ");
}

TEST_F(TraceLogTest, FortyBytesToALine) {
    test::TraceFile trace;
    // The reply is 5 + 63 + 2 = 70 bytes long: one full line of 40 and a rest of 30.
    script->queueReply(test::makeFrame(0x12, Bytes(63, 0x00)));
    auto link = openLink();
    test::PayloadCmd command(0x12, Bytes(33, 0x00));  // exactly 40 bytes

    ASSERT_NE(link->transact(command), nullptr);
    const std::string text = trace.text();
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
        lines.push_back(text.substr(from, at - from));
    }
    // The text after the last line break counts as a line too. It is 90 characters long because
    // the 30th byte keeps its blank.
    lines.push_back(text.substr(from));
    // A full line holds 40 bytes and ends in a line break, not a blank; the
    // header after it needs no extra break.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "I said:");
    EXPECT_EQ(lines[1].size(), 40u * 3 - 1);
    EXPECT_EQ(lines[2], "Panel said:");
    EXPECT_EQ(lines[3].size(), 40u * 3 - 1);
    EXPECT_EQ(lines[4].size(), 30u * 3);
}

// Mask offsets count from the AA of the whole frame, so 16 and 17 are payload bytes 11 and 12:
// 0x0B and 0x0C as sent, 0x3B and 0x3C in the reply. The command brings its own mask, while the
// reply's mask is chosen by its code.
TEST_F(TraceLogTest, LocalPasswordIsHiddenInBothDirections) {
    test::TraceFile trace;
    Bytes attributes{0x00};
    for (std::uint8_t b = 1; b <= 27; ++b) attributes.push_back(b);
    Bytes replied{0x00};
    for (std::uint8_t b = 0x31; b < 0x31 + 27; ++b) replied.push_back(b);
    const Bytes reply = test::makeFrame(test::kMaskedReplyCode, replied);
    script->queueReply(reply);
    auto link = openLink();
    test::PayloadCmd writeAttributes(0xB9, attributes, TVyTraceMask{16, 17});

    auto answer = link->transact(writeAttributes);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(trace.text(),
              "I said:\n"
              "aa 22 10 01 b9 00 01 02 03 04 05 06 07 08 09 0a xx xx 0d 0e 0f 10 11 12 13 14 15 "
              "16 17 18 19 1a 1b 04 ed \n"
              "Panel said:\n"
              "aa 22 10 01 b8 00 31 32 33 34 35 36 37 38 39 3a xx xx 3d 3e 3f 40 41 42 43 44 45 "
              "46 47 48 49 4a 4b 9d a2 ");
    // Only the trace hides them.
    ASSERT_EQ(script->written.size(), 1u);
    EXPECT_EQ(script->written[0][16], 0x0B);
    EXPECT_EQ(script->written[0][17], 0x0C);
    EXPECT_EQ(static_cast<test::FrameReply&>(*answer).bytes, reply);
}

// A comment after bytes ends their line first; a comment after a comment is already at column 0
// and adds no empty line.
TEST(TraceLog, CommentStartsANewLineAndOpenStartsAFreshFile) {
    test::TraceFile trace;
    TVyTrace::comment("old");
    TVyTrace::open(trace.path());  // truncates and starts at column 0
    TVyTrace::byte(0xAB);
    TVyTrace::byte(0x00, true);
    TVyTrace::comment("Clear Memory");
    TVyTrace::comment("Status ID");
    EXPECT_EQ(trace.text(), "ab xx \n-- Clear Memory\n-- Status ID\n");
}

TEST(TraceLog, NothingIsWrittenWhileNoTraceIsOpen) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("Read.txt").toStdString();
    // A missing folder makes the open fail and is not created, and the calls that follow have to
    // do nothing.
    TVyTrace::open(dir.filePath("missing/folder/Read.txt").toStdString());
    EXPECT_FALSE(TVyTrace::isOpen());
    TVyTrace::comment("nowhere");
    TVyTrace::byte(0x12);
    TVyTrace::close();
    EXPECT_FALSE(std::filesystem::exists(dir.filePath("missing").toStdString()));

    // Opening alone creates the file, so it exists with size 0 when the byte after close() is
    // dropped.
    TVyTrace::open(path);
    TVyTrace::close();
    TVyTrace::byte(0x12);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

}  // namespace
}  // namespace kalvo
