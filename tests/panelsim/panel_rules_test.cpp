// How the simulated panel identifies itself, refuses what it cannot take,
// and moves between its program and its loader.
#include <gtest/gtest.h>

#include "comm/protocol/block_transfer.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/plain_commands.h"
#include "comm/protocol/plc_attr_command.h"
#include "comm/protocol/read_commands.h"
#include "comm/protocol/status_id_reply.h"
#include "model/project.h"
#include "sim_link.h"

namespace kalvo {
namespace {

using test::Bytes;
using test::Outcome;
using test::RawCmd;
using test::SimLink;

// Checks how the simulated panel identifies itself, which status it gives for commands it must
// refuse, and how a restart and a firmware download move it in and out of its loader. Tests send
// typed commands, or raw payloads where a typed command could not be malformed, and then compare
// the outcome with the panel's memory. An empty panel takes its identity from the project hint,
// while one that holds a program keeps its own. Most tests build a new panel per case, because
// block transfers and the loader carry state from one command to the next.
TEST(StatusId, ReportsTheConfiguredPanel) {
    for (PANEL_TYPE model = panel_model::VyDuo; model <= panel_model::VySP; ++model) {
        TVySimConfig config;
        config.identity = {model, 'B', 7, 64, 12, 34, 'C'};
        SimLink sim(config);
        TVyStatusIdCmd statusId;
        auto reply = sim.ask<TVyStatusIdResp>(statusId);
        ASSERT_NE(reply, nullptr) << model;
        EXPECT_EQ(reply->panelModel(), model);
        EXPECT_EQ(reply->statusId().firmwareRevisionText(), "B.7");
        EXPECT_EQ(reply->statusId().memorySizeText(), "  64 KB");
        EXPECT_EQ(reply->statusId().plcMfgCode(), 12);
        EXPECT_EQ(reply->statusId().plcModelCode(), 34);
        EXPECT_EQ(reply->statusId().plcDriverRevisionText(), "C");
    }
}

// The model a panel reports now.
PANEL_TYPE reportedModel(SimLink& sim) {
    TVyStatusIdCmd statusId;
    auto reply = sim.ask<TVyStatusIdResp>(statusId);
    return reply ? reply->panelModel() : -1;
}

TEST(ProjectHint, AnEmptyPanelAnswersAsTheProjectBeingWritten) {
    SimLink sim;
    // The three values are the model and the two PLC codes, which the reply has to give back in
    // place of the configured ones.
    sim.sim().setProjectHint(TVySimProjectHint{panel_model::VySP, 7, 9});
    TVyStatusIdCmd statusId;
    auto reply = sim.ask<TVyStatusIdResp>(statusId);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->panelModel(), panel_model::VySP);
    EXPECT_EQ(reply->statusId().plcMfgCode(), 7);
    EXPECT_EQ(reply->statusId().plcModelCode(), 9);

    // Once it holds a program it stays the panel it was written as.
    ASSERT_TRUE(sim.sendBlocks<TVyLoadPlcCmd>(test::patternBytes(60)).ok());
    sim.sim().setProjectHint(TVySimProjectHint{panel_model::VyQuad, 1, 1});
    EXPECT_EQ(reportedModel(sim), panel_model::VySP);

    TVyClrMemCmd clear;
    ASSERT_TRUE(sim.send(clear).ok());
    // The second hint was given while the panel was full. It is remembered and takes effect once
    // the memory is cleared.
    EXPECT_EQ(reportedModel(sim), panel_model::VyQuad);
}

// One row of the table below: a raw command and the status the panel has to answer with.
struct Refusal {
    const char* what;
    std::uint8_t code;
    Bytes payload;
    std::int32_t status;
};

// A text-panel message payload of blanks under `number`.
Bytes textMessageNumbered(std::uint16_t number) {
    // 39 bytes is the full length of this payload, so the number alone decides whether it is
    // refused.
    Bytes payload(39, 0x20);
    // High byte first: 264 becomes 0x01, 0x08.
    payload[0] = static_cast<std::uint8_t>(number >> 8);
    payload[1] = static_cast<std::uint8_t>(number & 0xFF);
    return payload;
}

// Each payload alone, on a panel with nothing under way.
const Refusal kRefusals[] = {
    {"unknown command", 0x42, {}, 3},
    {"message too short", command_code::WriteMessage, Bytes(10, 0x20), 8},
    {"message number 0", command_code::WriteMessage, textMessageNumbered(0), 7},
    {"message number 264", command_code::WriteMessage, textMessageNumbered(264), 7},
    {"read message with a third byte", command_code::ReadMessage, {1, 0, 0}, 8},
    {"read message of kind 2", command_code::ReadMessage, {1, 2}, 24},
    {"next tag block before a start", command_code::ReadTags, {1, 0}, 5},
    {"tag read of phase 2", command_code::ReadTags, {0, 2}, 24},
    {"data block before a start", command_code::WriteTags, {1, 0, 2, 0xAA, 0xBB}, 4},
    {"last block before a start", command_code::LoadPlcDriver, {1, 2, 0}, 4},
    {"block count beyond its payload", command_code::WriteTags, {0, 1, 5, 1, 2}, 8},
    {"block bytes beyond its count", command_code::WriteTags, {0, 1, 0, 1}, 8},
    {"block of 51 bytes", command_code::WriteTags,
     [] {
         Bytes b{0, 1, 51};
         // Three leading bytes plus the 51 announced make 54. The count therefore matches the
         // payload, and the refusal is for the block's size with status 24, not for a wrong length
         // with status 8.
         b.resize(54, 0x11);
         return b;
     }(),
     24},
    {"system attributes too short", command_code::WriteSystemAttributes, Bytes(27, 0), 8},
    {"PLC attributes without a CRC", command_code::WritePlcAttributes, {4, 0, 0}, 8},
    {"PLC attributes with a wrong CRC", command_code::WritePlcAttributes, {4, 0, 0x12, 0x34}, 24},
    {"PLC attributes whose length lies", command_code::WritePlcAttributes, {9, 0, 0x12, 0x34}, 8},
    {"firmware outside the loader", command_code::LoadFirmware, {0, 1, 0}, 3},
};

TEST(Refusals, EachBadCommandGetsItsStatusAndChangesNothing) {
    for (const Refusal& refusal : kRefusals) {
        // A new panel for each row, so no earlier start frame or error can influence the status.
        SimLink sim;
        RawCmd command(refusal.code, refusal.payload);
        const Outcome outcome = sim.send(command);
        ASSERT_EQ(outcome.kind, Outcome::Kind::Ack) << refusal.what;
        EXPECT_EQ(outcome.code, refusal.status) << refusal.what;
        // Comparing the whole memory also catches a command that is refused but has already stored
        // part of its payload.
        EXPECT_EQ(sim.sim().memory(), TVySimMemory{}) << refusal.what;
    }
}

TEST(Refusals, PlcAttributesTooLongToReadBackAreRefused) {
    // A 64-byte block would need a 64-byte reply payload; 63 is the most.
    struct Case {
        std::size_t size;
        std::int32_t status;
    };
    // The two sizes on either side of the limit: 63 bytes are stored, 64 are refused with status
    // 8.
    for (const Case& c : {Case{63, 0}, Case{64, 8}}) {
        SimLink sim;
        TVyProject project;
        Bytes block = test::patternBytes(c.size);
        // The block begins with its own length, low byte first. It has to match the real size, or
        // the block would be refused for that reason instead.
        block[0] = static_cast<std::uint8_t>(c.size);
        block[1] = 0;
        // These 32 bytes stand before the block in the project's attributes. The panel's memory is
        // compared with the block alone.
        project.plc().attributes = Bytes(32, 0);
        project.plc().attributes.insert(project.plc().attributes.end(), block.begin(), block.end());
        TVyWritePlcAttrCmd write(project.plc());
        EXPECT_EQ(sim.send(write).code, c.status) << c.size;
        EXPECT_EQ(sim.sim().memory().plcAttributes, c.status == 0 ? block : Bytes{}) << c.size;
    }
}

TEST(BlockTransfer, BlocksOutOfSequenceAreRefused) {
    SimLink sim;
    const Bytes data = test::patternBytes(150);
    TVyWriteTagCmd start(block_phase::Start, data, 0, 0, 0);
    ASSERT_TRUE(sim.send(start).ok());
    // Block 2 with bytes 50 to 100, sent while the panel still expects block 1.
    TVyWriteTagCmd skipped(block_phase::Data, data, 2, 50, 100);
    EXPECT_EQ(sim.send(skipped).code, 11);
    TVyWriteTagCmd first(block_phase::Data, data, 1, 0, 50);
    // A refused block does not end the transfer: the expected one is still accepted afterwards.
    EXPECT_TRUE(sim.send(first).ok());
}

TEST(BlockTransfer, MapDataThatDoesNotCutIntoEntriesIsRefused) {
    // Says one entry of R = 5 (8 bytes) but carries one byte. When the
    // refusal is lost on the line, the last block sent again is refused too.
    for (bool refusalLost : {false, true}) {
        SimLink sim;
        if (refusalLost) {
            TVySimFault lost;
            lost.kind = TVySimFault::Kind::BadChecksum;
            lost.command = command_code::WriteTags;
            // Lets the start frame pass, so the spoiled reply is the refusal of the last block.
            lost.after = 1;
            sim.sim().addFault(lost);
        }
        // One entry needs 3 + 8 = 11 bytes in total, and this map has 4.
        const Bytes map{0, 1, 5, 9};
        EXPECT_EQ(sim.sendBlocks<TVyWriteTagCmd>(map).code, 11) << refusalLost;
        EXPECT_TRUE(sim.sim().memory().mapData.empty());
        // A start frame and a last block make 2. With the refusal lost, the last block is sent
        // once more, which makes 3, and the repeat must not be taken for one that was stored.
        EXPECT_EQ(sim.sim().receivedCommands().size(), refusalLost ? 3u : 2u);
    }
}

TEST(BlockTransfer, AStartFrameBeginsAnew) {
    SimLink sim;
    // Different length and seed from the second data, so leftovers of this transfer would show in
    // the image.
    const Bytes first = test::patternBytes(120, 1);
    TVyLoadPlcCmd start(block_phase::Start, first, 0, 0, 0);
    ASSERT_TRUE(sim.send(start).ok());
    TVyLoadPlcCmd block(block_phase::Data, first, 1, 0, 50);
    ASSERT_TRUE(sim.send(block).ok());
    // Broken off; the next transfer starts from the beginning.
    const Bytes second = test::patternBytes(70, 9);
    ASSERT_TRUE(sim.sendBlocks<TVyLoadPlcCmd>(second).ok());
    // The 50 bytes already received from the first transfer must not appear in front.
    EXPECT_EQ(sim.sim().memory().driverImage, second);
}

class Loader : public ::testing::Test {
  protected:
    Outcome restart() {
        TVyRestartCmd command;
        return sim_.send(command);
    }
    // Used as a probe for the mode: Clear Memory gives 0 while the program runs and 3 in the
    // loader. In the first case it also empties the panel.
    std::int32_t clearStatus() {
        TVyClrMemCmd command;
        return sim_.send(command).code;
    }

    SimLink sim_;
};

TEST_F(Loader, ARestartEntersItAndACompleteDownloadLeavesIt) {
    // Gives the panel a program, so that its loss after the download can be seen.
    ASSERT_TRUE(sim_.sendBlocks<TVyLoadPlcCmd>(test::patternBytes(60)).ok());
    ASSERT_TRUE(restart().ok());
    EXPECT_TRUE(sim_.sim().loaderMode());
    // The loader knows Status ID, Load Firmware and Restart only.
    EXPECT_EQ(clearStatus(), 3);
    TVyStatusIdCmd statusId;
    EXPECT_NE(sim_.ask<TVyStatusIdResp>(statusId), nullptr);

    const Bytes firmware = test::patternBytes(100, 5);
    ASSERT_TRUE(sim_.sendBlocks<TVyLoadExecCmd>(firmware).ok());
    EXPECT_EQ(sim_.sim().firmware().image, firmware);
    // The image counts as intact once its last block has arrived. This is what allows the next
    // restart to leave the loader.
    EXPECT_TRUE(sim_.sim().firmware().intact);
    // The user program goes with the old firmware.
    EXPECT_FALSE(sim_.sim().memory().holdsProgram());

    // The download alone does not leave the loader; this second restart does.
    ASSERT_TRUE(restart().ok());
    EXPECT_FALSE(sim_.sim().loaderMode());
    EXPECT_EQ(clearStatus(), 0);
}

TEST_F(Loader, WithoutADownloadARestartStaysInIt) {
    ASSERT_TRUE(restart().ok());
    // With no new firmware loaded since the first restart, a second one does not return to the
    // program.
    ASSERT_TRUE(restart().ok());
    EXPECT_TRUE(sim_.sim().loaderMode());
    // Switched off and on with its firmware intact, it runs it.
    sim_.sim().powerCycle();
    EXPECT_FALSE(sim_.sim().loaderMode());
}

TEST_F(Loader, ABrokenOffDownloadLeavesThePanelInItAfterPowerOn) {
    ASSERT_TRUE(restart().ok());
    const Bytes firmware = test::patternBytes(200, 5);
    TVyLoadExecCmd start(block_phase::Start, firmware, 0, 0, 0);
    ASSERT_TRUE(sim_.send(start).ok());
    // One block of 50 out of 200 bytes, so the download is broken off with the old firmware
    // already given up.
    TVyLoadExecCmd block(block_phase::Data, firmware, 1, 0, 50);
    ASSERT_TRUE(sim_.send(block).ok());
    sim_.sim().powerCycle();
    EXPECT_TRUE(sim_.sim().loaderMode());
    // The missing remainder is why the power cycle ends in the loader.
    EXPECT_FALSE(sim_.sim().firmware().intact);

    // The next upgrade mends it.
    ASSERT_TRUE(restart().ok());
    ASSERT_TRUE(sim_.sendBlocks<TVyLoadExecCmd>(firmware).ok());
    ASSERT_TRUE(restart().ok());
    EXPECT_FALSE(sim_.sim().loaderMode());
    EXPECT_EQ(sim_.sim().firmware().image, firmware);
}

TEST(RestartSilence, TheFirstFramesAfterARestartGoUnanswered) {
    TVySimConfig config;
    // Counted in frames, not requests. The restart itself is still acknowledged; the next three
    // frames are the two attempts of the first request and the first attempt of the second.
    config.restartSilence = 3;
    SimLink sim(config);
    TVyRestartCmd restart;
    ASSERT_TRUE(sim.send(restart).ok());
    // As the firmware upgrade polls: both attempts of the first request
    // meet silence, the retry of the second gets through.
    TVyStatusIdCmd statusId;
    const Outcome first = sim.send(statusId);
    EXPECT_EQ(first.kind, Outcome::Kind::LinkError);
    // Code 2 is the link error for a time-out.
    EXPECT_EQ(first.code, 2);
    EXPECT_EQ(sim.send(statusId).kind, Outcome::Kind::Reply);
}

}  // namespace
}  // namespace kalvo
