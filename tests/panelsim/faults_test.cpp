// Each fault the simulated panel injects, as the PC's link meets it.
#include <gtest/gtest.h>

#include "comm/protocol/block_transfer.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/plain_commands.h"
#include "panelsim/sim_faults.h"
#include "sim_link.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::Outcome;
using test::SimLink;
using Kind = TVySimFault::Kind;

// Sends commands over a link joined to a simulated panel that has been told to misbehave, and
// checks what the sender gets and how many frames the panel saw. A table covers the fault kinds on
// a single Status ID, and further tests cover when a fault strikes and what it does to a block
// transfer. The parser tests then check how the panel finds frames in a stream of bytes. Fault
// counts and received frames belong to one simulated panel, so each test or table row starts with
// a new SimLink.
struct FaultCase {
    const char* what;
    TVySimFault fault;
    Outcome::Kind outcome;
    std::int32_t code;   // link error or status
    std::size_t frames;  // Status ID frames the panel received
};

// Leaves the fault's after field at its default. A times of 2 is enough to spoil both the first
// attempt and the retry, which is how the rows below tell a recovered request from a failed one.
TVySimFault onStatusId(Kind kind, int times = 1, std::uint8_t status = 0) {
    TVySimFault fault;
    fault.kind = kind;
    fault.command = command_code::StatusId;
    fault.times = times;
    fault.status = status;
    return fault;
}

// The frame count shows whether the link tried again. A checksum spoiled twice gives 2 frames and
// link error 1, while an error status or a disconnect ends the request after 1.
const FaultCase kFaultCases[] = {
    {"silence once: the retry answers", onStatusId(Kind::Silence), Outcome::Kind::Reply, 0, 2},
    {"silence twice: time-out", onStatusId(Kind::Silence, 2), Outcome::Kind::LinkError, 2, 2},
    {"noise before the reply is skipped", onStatusId(Kind::Noise), Outcome::Kind::Reply, 0, 1},
    {"bad checksum once: the retry answers", onStatusId(Kind::BadChecksum), Outcome::Kind::Reply, 0,
     2},
    {"bad checksum twice", onStatusId(Kind::BadChecksum, 2), Outcome::Kind::LinkError, 1, 2},
    {"length 70 once: the retry answers", onStatusId(Kind::BadLength), Outcome::Kind::Reply, 0, 2},
    {"length 70 twice", onStatusId(Kind::BadLength, 2), Outcome::Kind::LinkError, 25, 2},
    {"error status, never retried", onStatusId(Kind::ErrorStatus, 1, 13), Outcome::Kind::Ack, 13,
     1},
    {"disconnect", onStatusId(Kind::Disconnect), Outcome::Kind::LinkError, 2, 1},
};

TEST(Faults, EachMeetsTheLinkAsOnTheLine) {
    for (const FaultCase& c : kFaultCases) {
        SimLink sim;
        sim.sim().addFault(c.fault);
        TVyStatusIdCmd statusId;
        const Outcome outcome = sim.send(statusId);
        EXPECT_EQ(outcome.kind, c.outcome) << c.what;
        // Rows that expect a reply carry 0 as a filler, so their code is not compared.
        if (c.outcome != Outcome::Kind::Reply) {
            EXPECT_EQ(outcome.code, c.code) << c.what;
        }
        EXPECT_EQ(sim.sim().receivedCommands().size(), c.frames) << c.what;
    }
}

// With after 1 and times 2, the first Clear Memory passes, the second and third get status 14, and
// the fourth passes again. The Status ID sent before each one neither meets the fault nor uses up
// its count.
TEST(Faults, TheyStrikeOnlyTheChosenCommandAndOnlyTheirTurn) {
    SimLink sim;
    TVySimFault fault;
    fault.kind = Kind::ErrorStatus;
    fault.command = command_code::ClearMemory;
    fault.after = 1;
    fault.times = 2;
    fault.status = 14;
    sim.sim().addFault(fault);

    TVyStatusIdCmd statusId;
    TVyClrMemCmd clear;
    std::vector<std::int32_t> statuses;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sim.send(statusId).kind, Outcome::Kind::Reply);
        statuses.push_back(sim.send(clear).code);
    }
    EXPECT_EQ(statuses, (std::vector<std::int32_t>{0, 14, 14, 0}));
}

// No command is chosen here, and the fault still meets Clear Memory. After 2 lets two frames
// through, then status 21 comes back until clearFaults().
TEST(Faults, TimesZeroStrikesEveryFrameFromThenOn) {
    SimLink sim;
    TVySimFault fault;
    fault.kind = Kind::ErrorStatus;
    fault.times = 0;
    fault.after = 2;
    fault.status = 21;
    sim.sim().addFault(fault);
    TVyClrMemCmd clear;
    std::vector<std::int32_t> statuses;
    for (int i = 0; i < 5; ++i) statuses.push_back(sim.send(clear).code);
    EXPECT_EQ(statuses, (std::vector<std::int32_t>{0, 0, 21, 21, 21}));
    sim.sim().clearFaults();
    EXPECT_TRUE(sim.send(clear).ok());
}

TEST(Faults, ADisconnectMidTransferEndsIt) {
    SimLink sim;
    TVySimFault fault;
    fault.kind = Kind::Disconnect;
    fault.command = command_code::LoadPlcDriver;
    // Five frames pass and the sixth meets the disconnect, which is why the panel has counted 6 at
    // the end.
    fault.after = 5;
    sim.sim().addFault(fault);

    const Outcome outcome = sim.sendBlocks<TVyLoadPlcCmd>(test::patternBytes(1000));
    EXPECT_EQ(outcome.kind, Outcome::Kind::LinkError);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_FALSE(sim.link().usable());
    // The blocks accepted before the break are not visible as a driver image.
    EXPECT_TRUE(sim.sim().memory().driverImage.empty());
    // Nothing more gets through on this link.
    TVyStatusIdCmd statusId;
    // The link fails this without the panel seeing it, as the unchanged count of 6 confirms.
    EXPECT_EQ(sim.send(statusId).kind, Outcome::Kind::LinkError);
    EXPECT_EQ(sim.sim().receivedCommands().size(), 6u);

    // Plugged in again, the panel answers.
    sim.reopen();
    EXPECT_EQ(sim.send(statusId).kind, Outcome::Kind::Reply);
}

TEST(Faults, ABlockSentAgainAfterALostAcknowledgementIsStoredOnce) {
    for (Kind lost : {Kind::BadChecksum, Kind::BadLength, Kind::Noise, Kind::Silence}) {
        SimLink sim;
        TVySimFault fault;
        fault.kind = lost;
        fault.command = command_code::WriteTags;
        // The start frame and the first data block pass, so the fault falls in the middle of the
        // transfer.
        fault.after = 2;
        sim.sim().addFault(fault);
        // The header announces 20 entries with 5 as its third byte. Such an entry takes 8 bytes,
        // which gives the 160 bytes that follow.
        Bytes map{0, 20, 5};
        const Bytes entries = test::patternBytes(160);
        map.insert(map.end(), entries.begin(), entries.end());
        ASSERT_TRUE(sim.sendBlocks<TVyWriteTagCmd>(map).ok()) << static_cast<int>(lost);
        // A repeated block that was appended twice would make the stored map longer than the 163
        // bytes sent. With noise the reply still arrives and nothing is repeated, but the result
        // has to be the same.
        EXPECT_EQ(sim.sim().memory().mapData, map) << static_cast<int>(lost);
    }
}

// The fourth frame is answered with status 10. That ends the transfer as an acknowledgement with
// an error, not as a link error, and no image is stored.
TEST(Faults, AnErrorStatusForACommandLeavesItUndone) {
    SimLink sim;
    TVySimFault fault;
    fault.kind = Kind::ErrorStatus;
    fault.command = command_code::LoadPlcDriver;
    fault.after = 3;
    fault.status = 10;
    sim.sim().addFault(fault);
    const Outcome outcome = sim.sendBlocks<TVyLoadPlcCmd>(test::patternBytes(500));
    ASSERT_EQ(outcome.kind, Outcome::Kind::Ack);
    EXPECT_EQ(outcome.code, 10);
    EXPECT_TRUE(sim.sim().memory().driverImage.empty());
}

TEST(Parser, DropsWhatIsNotAWholeFrame) {
    SimLink sim;
    // Noise, a length below the envelope's, a frame with a bad checksum,
    // then a good Status ID whose reply comes back alone.
    const Bytes line{0x00, 0x13, 0xAA, 0x03, 0xAA, 0x06, 0x10, 0x01, 0x12,
                     0xB8, 0x66, 0xAA, 0x06, 0x10, 0x01, 0x12, 0xB8, 0x65};
    std::vector<TVySimAnswer> answers;
    for (std::uint8_t byte : line) {
        // An answer without bytes means that this byte did not complete a frame to be answered.
        TVySimAnswer answer = sim.sim().takeByte(byte);
        if (!answer.bytes.empty()) answers.push_back(answer);
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].bytes[4], 0x12);
    // Counts the short length and the bad checksum. The two noise bytes before the first start
    // byte are not counted as frames.
    EXPECT_EQ(sim.sim().droppedFrames(), 2);
    EXPECT_EQ(sim.sim().receivedCommands(), (std::vector<std::uint8_t>{0x12}));
}

TEST(Parser, TakesAStartByteInsideAPayloadAsData) {
    SimLink sim;
    // 0xAA also opens a frame. If the parser began anew at each one, this block would never arrive
    // whole.
    const Bytes block{0xAA, 0xAA, 0x01};
    ASSERT_TRUE(sim.sendBlocks<TVyLoadPlcCmd>(block).ok());
    EXPECT_EQ(sim.sim().memory().driverImage, block);
}

}  // namespace
}  // namespace kalvo
