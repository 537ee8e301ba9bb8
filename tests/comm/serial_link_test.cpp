/*
 * Checks how a serial link opens, configures and closes its port, and how it sends a command and
 * handles the answer. Faults and replies are set on the script before the link is created, because
 * the constructor already opens and configures the port. What the link receives comes back as a
 * FrameReply, a LinkErrorReply or null, and the script's records show what was sent. Parameter
 * tables cover the configuration faults and the retry rules.
 */
#include <gtest/gtest.h>

#include "comm/comm_texts.h"
#include "payload_cmd.h"
#include "scripted_link.h"

namespace kalvo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::FrameReply;
using test::LinkErrorReply;

const Bytes kAck = test::makeFrame(0x00, {0x12, 0x00});
// Written out byte by byte, so the sent bytes are checked without relying on makeFrame(). The
// length byte 0x06 counts everything after the start byte.
const Bytes kStatusIdFrame{0xAA, 0x06, 0x10, 0x01, 0x12, 0xB8, 0x65};

Bytes corruptLastByte(Bytes frame) {
    // The last byte belongs to the checksum, so length and contents stay valid and only the
    // checksum test can fail.
    frame.back() ^= 0x80;
    return frame;
}

class SerialLinkTest : public test::ScriptedLink {};

TEST_F(SerialLinkTest, OpensAndAppliesTheExactTimeOutsAndSpeed) {
    auto link = openLink(19200);
    EXPECT_TRUE(link->usable());
    EXPECT_EQ(link->errorText(), "");
    EXPECT_EQ(script->openedName, kPortName);
    ASSERT_EQ(script->timeoutsSet.size(), 1u);
    const TVyPortTimeouts& set = script->timeoutsSet[0];
    EXPECT_EQ(set.readIntervalMs, 20);
    EXPECT_EQ(set.readTotalPerByteMs, 10);
    EXPECT_EQ(set.readTotalConstantMs, 2500);
    EXPECT_EQ(set.writeTotalPerByteMs, 10);
    EXPECT_EQ(set.writeTotalConstantMs, 10);
    // One byte at 10 ms plus the constant 2500 ms; the write below is 7 * 10 + 10 = 80 ms for a
    // seven-byte frame.
    EXPECT_EQ(set.singleByteReadMs(), 2510);
    EXPECT_EQ(set.writeMs(7), 80);
    EXPECT_EQ(script->speedsSet, std::vector<std::int32_t>{19200});
    link.reset();
    EXPECT_TRUE(script->closed);
}

TEST_F(SerialLinkTest, PortThatDoesNotOpenIsNotUsable) {
    script->failOpen = true;
    auto link = openLink();
    EXPECT_FALSE(link->usable());
    EXPECT_EQ(link->errorText(), "Error C003: Error opening port");
    EXPECT_TRUE(script->timeoutsSet.empty());
    link.reset();
    // A port that never opened must not be closed either.
    EXPECT_FALSE(script->closed);
}

// A user outside the device's group learns which group to join.
TEST_F(SerialLinkTest, APortRefusedForPermissionNamesItsGroup) {
    script->failOpen = true;
    script->refusedOutsideGroup = "dialout";
    auto link = openLink();
    EXPECT_FALSE(link->usable());
    EXPECT_EQ(link->errorText(),
              "Error C003: Error opening port\n"
              "Only members of the group \"dialout\" may use this port: join it (sudo usermod "
              "-aG dialout $USER) and log in again.");
}

struct ConfigureFault {
    const char* name;
    bool failTimeouts;
    bool failLineSettings;
};

// ctest lists a case by its name, not its bytes.
void PrintTo(const ConfigureFault& c, std::ostream* out) {
    *out << c.name;
}

class SerialLinkConfigureTest : public test::ScriptedLink,
                                public ::testing::WithParamInterface<ConfigureFault> {};

// Both faults give the same error text. Unlike a failed open, the port is already open here, so
// the link's destructor has to close it.
TEST_P(SerialLinkConfigureTest, SettingsRefusedLeaveThePortOpenUntilTheLinkGoes) {
    script->failTimeouts = GetParam().failTimeouts;
    script->failLineSettings = GetParam().failLineSettings;
    auto link = openLink();
    EXPECT_FALSE(link->usable());
    EXPECT_EQ(link->errorText(), "Error C004: Error in setting communication attributes");
    EXPECT_FALSE(script->closed);
    link.reset();
    EXPECT_TRUE(script->closed);
}

INSTANTIATE_TEST_SUITE_P(Faults, SerialLinkConfigureTest,
                         ::testing::Values(ConfigureFault{"TimeOuts", true, false},
                                           ConfigureFault{"LineSettings", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each entry in replies answers one send. An empty entry is silence, and so is running out of
// entries. Of frame and resultError, only the one that matches result is checked.
struct Exchange {
    const char* name;
    std::vector<Bytes> replies;  // what the panel answers to each send
    std::size_t sends;
    enum class Result { Frame, LinkError, None } result;
    Bytes frame;                 // for Frame
    std::int32_t resultError;    // for LinkError
    // An error from the first attempt stays here even when the retry succeeds.
    std::int32_t lastLinkError;  // stored in the link afterwards
};

// ctest lists a case by its name, not its bytes.
void PrintTo(const Exchange& c, std::ostream* out) {
    *out << c.name;
}

class SerialLinkRetryTest : public test::ScriptedLink,
                            public ::testing::WithParamInterface<Exchange> {};

TEST_P(SerialLinkRetryTest, RetriesOnceAfterAFailedReceiveOnly) {
    const Exchange& e = GetParam();
    // All replies are queued up front, so one left over does no harm while an unexpected second
    // send shows up in the count.
    for (const Bytes& reply : e.replies) script->queueReply(reply);
    auto link = openLink();
    test::PayloadCmd statusId(0x12);

    const std::unique_ptr<TVyXResp> reply = link->transact(statusId);

    ASSERT_EQ(script->written.size(), e.sends);
    // A retry has to repeat the command byte for byte.
    for (const Bytes& sent : script->written) EXPECT_EQ(sent, kStatusIdFrame);
    switch (e.result) {
        case Exchange::Result::Frame: {
            // The cast gives null both for a missing reply and for one of the other type, so the
            // assertion catches either.
            auto* frame = dynamic_cast<FrameReply*>(reply.get());
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->bytes, e.frame);
            break;
        }
        case Exchange::Result::LinkError: {
            auto* error = dynamic_cast<LinkErrorReply*>(reply.get());
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->linkError, e.resultError);
            break;
        }
        case Exchange::Result::None:
            EXPECT_EQ(reply, nullptr);
            break;
    }
    EXPECT_EQ(link->lastLinkError(), e.lastLinkError);
    // Failed receives, even two in a row, leave the link usable; a failed write does not.
    EXPECT_TRUE(link->usable());
}

using R = Exchange::Result;
// The length byte 0x46 announces 70 bytes that never come. The expected error is kLinkBadLength,
// not a time-out, so the length itself is rejected.
const Bytes kLengthSeventy{0xAA, 0x46, 0x10, 0x01, 0x00};
const Bytes kUnknownCode = test::makeFrame(test::kUnknownReplyCode);
// Differs from kAck only in the status byte, 0x06 instead of 0x00. The frame is intact, so the
// link hands it over like any other answer.
const Bytes kErrorStatus = test::makeFrame(0x00, {0x12, 0x06});

// In SilenceThenAnswer the first send times out, the second gets kAck, and the link still stores
// kLinkTimeout. When both attempts fail, the second error counts: LengthSeventyThenSilence ends in
// kLinkTimeout. The noise bytes contain no start byte 0xAA and so count as silence. The two cases
// without a retry queue a spare kAck, which a wrong second send would pick up.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, SerialLinkRetryTest,
    ::testing::Values(
        Exchange{"AnsweredAtOnce", {kAck}, 1, R::Frame, kAck, 0, kLinkNoError},
        Exchange{"SilenceThenAnswer", {{}, kAck}, 2, R::Frame, kAck, 0, kLinkTimeout},
        Exchange{"LengthSeventyThenAnswer",
                 {kLengthSeventy, kAck},
                 2,
                 R::Frame,
                 kAck,
                 0,
                 kLinkBadLength},
        Exchange{"BadChecksumThenAnswer",
                 {corruptLastByte(kAck), kAck},
                 2,
                 R::Frame,
                 kAck,
                 0,
                 kLinkChecksum},
        Exchange{"NoiseThenAnswer", {{0x00, 0x55, 0x13}, kAck}, 2, R::Frame, kAck, 0, kLinkTimeout},
        Exchange{"SilenceTwice", {}, 2, R::LinkError, {}, kLinkTimeout, kLinkTimeout},
        Exchange{"LengthSeventyThenSilence",
                 {kLengthSeventy},
                 2,
                 R::LinkError,
                 {},
                 kLinkTimeout,
                 kLinkTimeout},
        Exchange{"SilenceThenBadChecksum",
                 {{}, corruptLastByte(kAck)},
                 2,
                 R::LinkError,
                 {},
                 kLinkChecksum,
                 kLinkChecksum},
        Exchange{"LengthSeventyTwice",
                 {kLengthSeventy, kLengthSeventy},
                 2,
                 R::LinkError,
                 {},
                 kLinkBadLength,
                 kLinkBadLength},
        Exchange{"UnknownCodeIsNotRetried", {kUnknownCode, kAck}, 1, R::None, {}, 0, kLinkNoError},
        Exchange{"ErrorStatusIsNotRetried",
                 {kErrorStatus, kAck},
                 1,
                 R::Frame,
                 kErrorStatus,
                 0,
                 kLinkNoError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerialLinkTest, FailedWriteIsRecordedAndTheReceiveGoesOn) {
    script->failWrite = true;
    script->queueReply(kAck);
    auto link = openLink();
    test::PayloadCmd statusId(0x12);

    auto reply = link->transact(statusId);

    // The link turns unusable although a complete reply arrives, so a reply alone does not prove
    // that the write worked.
    EXPECT_FALSE(link->usable());
    EXPECT_EQ(link->errorText(), "Error Writing File");
    auto* frame = dynamic_cast<FrameReply*>(reply.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->bytes, kAck);
}

TEST_F(SerialLinkTest, ReadTimeOutForARestartingPanelAndBack) {
    auto link = openLink();
    ASSERT_TRUE(link->setReadTimeout(100));
    // Only the read interval and the read constant change; the per-byte and write times keep their
    // defaults.
    TVyPortTimeouts waiting;
    waiting.readIntervalMs = 100;
    waiting.readTotalConstantMs = 100;
    EXPECT_EQ(script->timeoutsSet.back(), waiting);

    ASSERT_TRUE(link->configure());
    EXPECT_EQ(script->timeoutsSet.back(), TVyPortTimeouts{});
    // One speed comes from opening and one from configure(), so configure() renews the line
    // settings as well as the time-outs.
    EXPECT_EQ(script->speedsSet.size(), 2u);
}

TEST_F(SerialLinkTest, RegisteredPeerWithoutAPortCannotBeOpened) {
    TVyPortRegistry::add("NOTHING", [] { return std::unique_ptr<TVyBytePort>(); });
    TVyXComm link("NOTHING", 9600, replies);
    // The link has already asked for its port in the constructor, so the name can go at once.
    // TearDown() removes only kPortName.
    TVyPortRegistry::remove("NOTHING");
    EXPECT_FALSE(link.usable());
    EXPECT_EQ(link.errorText(), comm_texts::kOpenPortFailed);
}

}  // namespace
}  // namespace kalvo
