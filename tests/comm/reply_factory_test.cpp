// The reply factory: which reply each code gives, the error texts, refusal
// of frames too short for their code, and the trace of the local password.
#include <gtest/gtest.h>

#include "comm/protocol/error_reply.h"
#include "comm/protocol/message_reply.h"
#include "comm/protocol/panel_errors.h"
#include "comm/protocol/panel_replies.h"
#include "comm/protocol/payload_frames.h"
#include "comm/protocol/plain_commands.h"
#include "comm/protocol/plc_attr_reply.h"
#include "comm/link/port_registry.h"
#include "comm/link/scripted_port.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/status_id_reply.h"
#include "comm/protocol/std_reply.h"
#include "comm/protocol/sys_attr_command.h"
#include "comm/protocol/sys_attr_reply.h"
#include "comm/protocol/tag_reply.h"
#include "command_test_support.h"
#include "trace_file.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::hexBytes;

// This is an error number from the table in ErrorTextTest, not the code byte of a frame.
constexpr std::int32_t kRefused = 25;

// Builds a whole frame round the payload, so a case states only code and body. The panel may stay
// null, but a message needs one to yield its record, since its form depends on the panel model.
std::unique_ptr<TVyXResp> decode(std::uint8_t code, const Bytes& payload,
                                 TVyPanel* panel = nullptr) {
    return TVyPanelReplies().decode(buildReplyFrame(code, payload), panel);
}

struct KindCase {
    const char* name;
    std::uint8_t code;
    Bytes payload;
    bool (*isExpected)(const TVyXResp*);
};

// A null reply gives false, because dynamic_cast of a null pointer is null.
template <typename Reply>
bool is(const TVyXResp* reply) {
    return dynamic_cast<const Reply*>(reply) != nullptr;
}

class ReplyKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ReplyKindTest, EachCodeGivesItsReply) {
    const auto& c = GetParam();
    test::PanelProject p(panel_model::VyDuo);
    const auto reply = decode(c.code, c.payload, &p.panel);
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(c.isExpected(reply.get()));
    EXPECT_EQ(reply->code(), c.code);
    EXPECT_EQ(reply->startByte(), 0xAA);
    // The length counts six bytes more than the payload: the two-byte acknowledge reports 8 and
    // the 41-byte message 47.
    EXPECT_EQ(reply->length(), c.payload.size() + 6);
}

// Apart from the message, each payload is the shortest its code accepts. The message is the
// shortest full one for this panel, 2 + 39 bytes; a blank one may be shorter. The tag block's
// third byte is its count, so three zeros promise no data.
INSTANTIATE_TEST_SUITE_P(
    Codes, ReplyKindTest,
    ::testing::Values(KindCase{"Acknowledge", 0, Bytes(2, 0), is<TVyStdResp>},
                      KindCase{"StatusId", 18, Bytes(11, 0), is<TVyStatusIdResp>},
                      KindCase{"Message", 180, Bytes(2 + 39, 0), is<TVyMsgResp>},
                      KindCase{"Tags", 182, Bytes(3, 0), is<TVyTagResp>},
                      KindCase{"SystemAttributes", 184, Bytes(28, 0), is<TVySysAttrResp>},
                      KindCase{"PlcAttributes", 187, Bytes{2, 0}, is<TVyPlcAttrResp>}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyFactoryTest, CodesOfNoReplyGiveNothing) {
    // Most of these lie beside real codes, such as 19 next to 18, or 181 and 183 around 182.
    // Eleven bytes would satisfy a status ID, so the null comes from the code alone; an unknown
    // code does not give an error reply.
    for (std::uint8_t code : {1, 0x12 + 1, 0xB5, 0xB7, 0xB9, 0xFF}) {
        EXPECT_EQ(decode(code, Bytes(11, 0)), nullptr) << int(code);
    }
}

TEST(ReplyFactoryTest, HeaderBytesOfAReplyAreNotExamined) {
    Bytes frame = buildReplyFrame(0, Bytes{0x12, 0});
    frame[2] = 0x55;
    frame[3] = 0x66;
    // Stored again after the header bytes change, so that the checksum agrees with the altered
    // frame and cannot influence the result.
    frame::storeChecksum(frame);
    EXPECT_TRUE(is<TVyStdResp>(TVyPanelReplies().decode(frame, nullptr).get()));
}

struct ErrorCase {
    std::int32_t code;
    const char* text;
};

class ErrorTextTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTextTest, StatusAndLinkErrorShareOneTable) {
    const auto& c = GetParam();
    EXPECT_STREQ(panelErrorText(c.code), c.text);
    EXPECT_STREQ(TVyErrorResp(c.code).errorText(), c.text);
    // Only 0 to 255 fit the status byte. Without this bound, -1 would be narrowed to 255 and
    // status() would differ from the case's code.
    if (c.code >= 0 && c.code <= 255) {
        const auto reply = decode(0, Bytes{0, static_cast<std::uint8_t>(c.code)});
        const auto* std = dynamic_cast<const TVyStdResp*>(reply.get());
        ASSERT_NE(std, nullptr);
        EXPECT_EQ(std->status(), c.code);
        EXPECT_STREQ(std->errorText(), c.text);
        EXPECT_EQ(std->succeeded(), c.code == 0);
    }
}

// The C number in a text does not follow from the code: 14 gives C021, 21 gives C022 and 25 gives
// C007. The unknown rows probe the gaps: 15 and 20 are the ends of one, 23 fills another, and 26
// follows the last entry.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorTextTest,
    ::testing::Values(
        ErrorCase{0, "NoError"}, ErrorCase{1, "Error C008: Checksum error"},
        ErrorCase{2,
                  "Error C009: Time out Error.\n\nMake sure Panel is in Setup Mode.\nTo enter "
                  "Setup Mode, press the up and down arrow keys\nsimultaneously."},
        ErrorCase{3, "Error C010: Invalid Message Code"},
        ErrorCase{4, "Error C011: Start Load Not Requested"},
        ErrorCase{5, "Error C012: Start Dump Not Requested"},
        ErrorCase{6, "Error C013: Insufficient space in Text Panel"},
        ErrorCase{7, "Error C014: Invalid Message Number"},
        ErrorCase{8, "Error C015: Invalid Message Length"},
        ErrorCase{9,
                  "Error C016: The firmware being loaded into the panel does not match the panel "
                  "type"},
        ErrorCase{10, "Error C017: E2 Memory failed to program correctly"},
        ErrorCase{11, "Error C018: Invalid Load Format"},
        ErrorCase{12, "Error C019: Invalid LED control"},
        ErrorCase{13, "Error C020: Option Not included"},
        ErrorCase{14, "Error C021: Memory is Read Only"},
        ErrorCase{21, "Error C022: Invalid with Random PLC loaded"},
        ErrorCase{22, "Error C023: Invalid with Random/standard format"},
        ErrorCase{24, "Error C024: Invalid Byte in the data fields of Command"},
        ErrorCase{25, "Error C007: Invalid Length in Reply"}, ErrorCase{15, "Unknown Error"},
        ErrorCase{20, "Unknown Error"}, ErrorCase{23, "Unknown Error"},
        ErrorCase{26, "Unknown Error"}, ErrorCase{255, "Unknown Error"},
        ErrorCase{-1, "Unknown Error"}));

struct ShortCase {
    const char* name;
    std::uint8_t code;
    Bytes payload;
    // Part of the case because the same body can be whole for one panel model and short for
    // another.
    PANEL_TYPE model;
};

class RefusedReplyTest : public ::testing::TestWithParam<ShortCase> {};

TEST_P(RefusedReplyTest, IsALengthErrorAndNotAReadPastTheFrame) {
    const auto& c = GetParam();
    test::PanelProject p(c.model);
    const auto reply = decode(c.code, c.payload, &p.panel);
    const auto* error = dynamic_cast<const TVyErrorResp*>(reply.get());
    ASSERT_NE(error, nullptr);
    // For an error reply code() is the error number, 25, and not the code byte of the refused
    // frame.
    EXPECT_EQ(error->code(), kRefused);
    EXPECT_STREQ(error->errorText(), "Error C007: Invalid Length in Reply");
}

// `size` includes the two bytes ahead of the number and must be at least 5, since index 4 is
// written. The 'A' matters: 0xFF in its place would mark a blank message, which is excused from
// the full length.
Bytes messageBody(std::size_t size) {
    Bytes body(size, 0x20);
    body[0] = 0;
    body[1] = 0;
    body[2] = 0;
    body[3] = 1;  // number 1, text starting with 'A'
    body[4] = 'A';
    return body;
}

// Several sizes stop one byte short: 10 of 11 for the status ID, 27 of 28 for the system
// attributes, 40 of 41 for a text-panel message and 36 of 37 for a set-point one. In the claiming
// cases the count is too large: the tag block promises five bytes and brings four.
INSTANTIATE_TEST_SUITE_P(
    Frames, RefusedReplyTest,
    ::testing::Values(
        ShortCase{"StatusIdOfTenBytes", 18, Bytes(10, 0x33), panel_model::VyDuo},
        ShortCase{"StatusIdEmpty", 18, {}, panel_model::VyDuo},
        ShortCase{"AcknowledgeWithoutStatus", 0, {0x12}, panel_model::VyDuo},
        // V = 11 promises seven bytes after the field; six came.
        ShortCase{"PlcAttributesClaimingMore", 187, hexBytes("0B 00 01 02 03 04 05 06"),
                  panel_model::VyDuo},
        ShortCase{"PlcAttributesFieldBelowTwo", 187, hexBytes("01 00"), panel_model::VyDuo},
        ShortCase{"PlcAttributesWithoutField", 187, hexBytes("05"), panel_model::VyDuo},
        ShortCase{"TagBlockClaimingMore", 182, hexBytes("01 00 05 01 02 03 04"),
                  panel_model::VyDuo},
        ShortCase{"TagBlockWithoutCount", 182, hexBytes("01 00"), panel_model::VyDuo},
        ShortCase{"SystemAttributesShort", 184, Bytes(27, 0), panel_model::VyDuo},
        // Long enough for a set-point panel, not for a text panel.
        ShortCase{"TextMessageShort", 180, messageBody(40), panel_model::VyDuo},
        ShortCase{"SetPointMessageShort", 180, messageBody(36), panel_model::VySP},
        ShortCase{"MessageWithoutText", 180, Bytes{0, 0, 0, 1}, panel_model::VyDuo}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyFactoryTest, FrameShorterThanItsEnvelopeIsRefused) {
    // Starts at zero, so the size has to be checked before any byte is read. From size 1 on the
    // start byte is right, which leaves the length as the thing at fault.
    for (std::size_t size = 0; size < 7; ++size) {
        const Bytes frame(size, 0xAA);
        const auto reply = TVyPanelReplies().decode(frame, nullptr);
        const auto* error = dynamic_cast<const TVyErrorResp*>(reply.get());
        ASSERT_NE(error, nullptr) << size;
        EXPECT_EQ(error->code(), kRefused);
    }
}

TEST(ReplyFactoryTest, ABlankMessageNeedsNoMoreThanItsFirstTextByte) {
    test::PanelProject p(panel_model::VyDuo);
    // Number 9 is sent, then 0xFF as the first text byte. That byte marks the message blank, so
    // five bytes do where a full one needs 41, and the record keeps number 0.
    const auto reply = decode(180, Bytes{0, 0, 0, 9, 0xFF}, &p.panel);
    const auto* message = dynamic_cast<const TVyMsgResp*>(reply.get());
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isBlank());
    ASSERT_NE(message->message(), nullptr);
    EXPECT_EQ(message->message()->number(), 0);
}

// A link over a scripted panel, with the panel protocol's replies.
class PanelLinkTest : public ::testing::Test {
  protected:
    static constexpr const char* kPortName = "COMMAND-TEST";

    void SetUp() override {
        // The lambda holds its own shared_ptr, so a port made from it works on the same script
        // that the test fills and reads.
        TVyPortRegistry::add(kPortName,
                             [s = script] { return std::make_unique<TVyScriptedPort>(s); });
    }
    // The registry is reached through static calls and is not part of the fixture, so the entry
    // would otherwise outlast the test.
    void TearDown() override { TVyPortRegistry::remove(kPortName); }

    std::shared_ptr<TVyPortScript> script = std::make_shared<TVyPortScript>();
    TVyPanelReplies replies;
    test::PanelProject p{panel_model::VyDuoP};
};

// The trace form of a frame, with the local password (offsets 16, 17) hidden.
std::string maskedTrace(const Bytes& frame) {
    std::string line;
    char cell[4];
    for (std::size_t i = 0; i < frame.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%02x ", frame[i]);
        // Offsets 16 and 17 are attributes 11 and 12 behind a five-byte header. Command and reply
        // place them alike, so one helper serves both directions.
        line += (i == 16 || i == 17) ? std::string("xx ") : std::string(cell);
    }
    return line;
}

TEST_F(PanelLinkTest, ALinkErrorBecomesAnErrorReply) {
    TVyXComm link(kPortName, 9600, replies, &p.project, &p.panel);
    TVyStatusIdCmd command;
    const auto reply = link.transact(command);  // nobody answers
    const auto* error = dynamic_cast<const TVyErrorResp*>(reply.get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code(), 2);
    // The link sends the command a second time before it gives up with error 2, the time-out entry
    // of the table.
    EXPECT_EQ(script->written.size(), 2u);
}

TEST_F(PanelLinkTest, TraceShowsTheLocalPasswordAsXxBothWays) {
    p.panel.setLocalPassword(0x1234);
    TVyWriteSysAttrCmd command(p.panel);
    // The attributes lie between the first five and the last two bytes of this frame, and the
    // answer's payload is cut from there.
    const Bytes sent = test::built(command);
    // The panel answers with the same attributes, as it would to a read.
    const Bytes answer = buildReplyFrame(184, Bytes(sent.begin() + 5, sent.end() - 2));
    script->queueReply(answer);

    // Declared outside the inner block, so the link is gone when the text is read but the trace is
    // still there.
    test::TraceFile trace;
    {
        TVyXComm link(kPortName, 9600, replies, &p.project, &p.panel);
        const auto reply = link.transact(command);
        const auto* attributes = dynamic_cast<const TVySysAttrResp*>(reply.get());
        ASSERT_NE(attributes, nullptr);
        // High byte first: 0x1234 arrives as 0x12 and 0x34. The reply holds the real bytes; the
        // masking applies to the trace.
        EXPECT_EQ(attributes->attributes()[11], 0x12);
        EXPECT_EQ(attributes->attributes()[12], 0x34);
    }
    ASSERT_EQ(script->written.size(), 1u);
    EXPECT_EQ(script->written[0], sent);  // the wire keeps the password

    EXPECT_EQ(trace.text(),
              "I said:\n" + maskedTrace(sent) + "\nPanel said:\n" + maskedTrace(answer));
}

}  // namespace
}  // namespace kalvo
