// The read from the panel (and so Verify) against the simulated panel in the
// same process: a written project comes back equal, the panel's numbering is
// translated back, and every way a read fails.
#include <gtest/gtest.h>

#include "comm/protocol/block_transfer.h"
#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_reply.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/panel_replies.h"
#include "comm/protocol/payload_frames.h"
#include "comm/link/port_registry.h"
#include "comm/link/scripted_port.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/status_id.h"
#include "comm/protocol/sys_attr_codec.h"
#include "comm/protocol/tag_reply.h"
#include "comm/transfer/verify_differences.h"
#include "model/panel.h"
#include "plchost/host_texts.h"
#include "sequence_fixture.h"

namespace kalvo::test {
namespace {

namespace texts = comm_texts;
using Codes = std::vector<std::uint8_t>;
using Bytes = std::vector<std::uint8_t>;

// Adds the read half to the sequence fixture: run a read job into a scratch project, or plant
// address data in the panel without a full write.
class ReadSequence : public SequenceTest {
  protected:
    TVyCommJob& read(TVyProject& scratch) {
        // The job is kept in the fixture so that the returned reference outlives this call. The
        // next read replaces it, which ends the earlier reference.
        job_ = std::make_unique<TVyCommJob>(TVyJobMode::Read, &scratch);
        run(*job_);
        return *job_;
    }

    // Stores `map` in the panel as Write Tags would.
    void storeMapData(const Bytes& map) {
        const TVyPanelReplies replies;
        // A link of its own, closed when this helper returns and so before the read under test
        // opens the same port.
        TVyXComm link(port(), 9600, replies);
        // The map is sent in the blocks planned for its size, and the comparison at the end shows
        // that the panel joined them without loss.
        for (const TVyBlock& block : planBlockTransfer(map.size())) {
            TVyWriteTagCmd write(block, map);
            ASSERT_NE(link.transact(write), nullptr);
        }
        ASSERT_EQ(panel().memory().mapData, map);
    }

    // A map of `count` entries of length `r`, all alike.
    static Bytes mapData(int count, std::uint8_t r, std::uint8_t fill) {
        // The header is the count, high byte first, and the length r; each entry is three fixed
        // bytes and r fill bytes. Two entries of length 7 give 3 + 2 * (3 + 7) = 23 bytes.
        Bytes map{static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count), r};
        for (int i = 0; i < count; ++i) {
            map.insert(map.end(), {0, 5, 2});
            map.insert(map.end(), r, fill);
        }
        return map;
    }

    std::unique_ptr<TVyCommJob> job_;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base next to the fixture's own.
class RoundTrip : public ReadSequence, public ::testing::WithParamInterface<PANEL_TYPE> {};

TEST_P(RoundTrip, AWrittenProjectReadsBackEqual) {
    const TestPlc& plc = testPlc("Orvane");
    connectPanel(panelConfig(GetParam(), plc));
    auto project = projects().typicalProject(GetParam(), plc);
    auto scratch = writeAndReadBack(*project);

    // equals gives the verdict, and the list names the fields if it fails. Both are checked, since
    // they must agree that nothing differs.
    EXPECT_TRUE(project->equals(*scratch));
    EXPECT_EQ(listDifferences(*project, *scratch), std::vector<std::string>{});
}

// 256 messages: the last one travels as index 0 and must come back last.
TEST_P(RoundTrip, AFullProjectReadsBackEqual) {
    const TestPlc& plc = testPlc("Tavlin");
    connectPanel(panelConfig(GetParam(), plc));
    auto project = projects().maximalProject(GetParam(), plc, 256);
    auto scratch = writeAndReadBack(*project);

    EXPECT_TRUE(project->equals(*scratch));
    EXPECT_EQ(listDifferences(*project, *scratch), std::vector<std::string>{});
}

// Both RoundTrip tests run once for each model in the list.
INSTANTIATE_TEST_SUITE_P(EveryModel, RoundTrip, ::testing::ValuesIn(kAllModels));

TEST_F(ReadSequence, GivesTheLocalItemsTheirNumbersBackAndNamesTheStepsInOrder) {
    const TestPlc& plc = testPlc("Surrat");
    connectPanel(panelConfig(panel_model::VyDuoL, plc));
    auto project = projects().typicalProject(panel_model::VyDuoL, plc);
    auto scratch = writeAndReadBack(*project);

    std::vector<std::pair<int, bool>> numbers;
    for (const TVyMessage& message : scratch->currentPanel()->messages()) {
        numbers.emplace_back(message.number(), message.isPlcMessage());
    }
    // The PLC messages keep their numbers and come first; the others follow, counting down from
    // 256.
    EXPECT_EQ(numbers,
              (std::vector<std::pair<int, bool>>{
                  {1, true}, {3, true}, {7, true}, {256, false}, {255, false}, {254, false}}));
    EXPECT_EQ(scratch->plc().name, project->plc().name);

    // The read's stages after the write's.
    auto stages = observer_.stageChanges();
    // Drops everything before the read's first stage. Were that stage absent, the whole list would
    // be erased and the comparison below would fail.
    stages.erase(stages.begin(),
                 std::find(stages.begin(), stages.end(), job_stage::ReadingSystemAttributes));
    // This stage comes back during the message loop and would bury the order of the others.
    stages.erase(std::remove(stages.begin(), stages.end(), job_stage::MessageRead), stages.end());
    // Written as plain numbers, so that renumbering the stage constants fails the test.
    EXPECT_EQ(stages, (std::vector<std::int32_t>{13, 14, 12, 7, 8, 15, 16}));
    // 257 message requests after the start request, the last for index 0.
    const Codes received = panel().receivedCommands();
    // The count runs over the write's commands as well, so it also shows that the write sends no
    // message reads.
    EXPECT_EQ(std::count(received.begin(), received.end(), command_code::ReadMessage), 258);
}

TEST_F(ReadSequence, VerifyNamesTheFieldThatDiffers) {
    const TestPlc& plc = testPlc("Pellix");
    connectPanel(panelConfig(panel_model::VyQuad, plc));
    auto project = projects().typicalProject(panel_model::VyQuad, plc);
    auto scratch = writeAndReadBack(*project);

    // Only the PC's copy is changed after the read-back. Index 1 is message 3, because the typical
    // project numbers its messages 1, 3, 7; the differences come in message order, not in the
    // order of these edits.
    project->currentPanel()->messages()[1].dataItem1().options().upperLimit = 77;
    project->currentPanel()->messages()[0].setText("Spead \xFF\xFF\xFF\xFF rpm");
    EXPECT_FALSE(project->equals(*scratch));
    EXPECT_EQ(
        listDifferences(*project, *scratch),
        (std::vector<std::string>{"message 1: text: PC \"Spead \\xFF\\xFF\\xFF\\xFF rpm\", panel "
                                  "\"Speed \\xFF\\xFF\\xFF\\xFF rpm\"",
                                  "message 3: data item 1 upper limit: PC 77, panel 9999"}));
}

TEST_F(ReadSequence, ThreeHundredAddressesAreAcceptedAndOneMoreIsNot) {
    // 300 is sent as 0x01 0x2C and 301 as 0x01 0x2D, so the two maps differ only in the count and
    // one more entry.
    for (int count : {300, 301}) {
        connectPanel(panelConfig(panel_model::VyDuo, testPlc("Orvane")));
        // N7:0 in Orvane's encoding, as a write stores it.
        auto project = projects().typicalProject(panel_model::VyDuo, testPlc("Orvane"));
        const auto encoded =
            project->currentPanel()->buttonsLeds().ledWord().descriptor().encoded();
        // The length 7 in the header must equal the size of the encoded address, or the entries
        // would be cut in the wrong places. A real address is used so that nothing but the count
        // can cause the refusal.
        Bytes map{static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count), 7};
        for (int i = 0; i < count; ++i) {
            map.insert(map.end(), {0, 5, 2});
            map.insert(map.end(), encoded.begin(), encoded.end());
        }
        storeMapData(map);
        auto scratch = projects().scratchProject();
        const TVyCommJob& job = read(*scratch);

        if (count == 300) {
            EXPECT_TRUE(job.state().success) << ::testing::PrintToString(observer_.errors());
        } else {
            EXPECT_FALSE(job.state().success);
            // Only the latest error is compared, as the observer serves both passes of the loop.
            EXPECT_EQ(observer_.errors().back(), comm_texts::kReadAddressesFailed);
        }
    }
}

TEST_F(ReadSequence, AnAddressTheDriverCannotRebuildStopsTheRead) {
    connectPanel(panelConfig(panel_model::VyDuo, testPlc("Orvane")));
    // Count and lengths are in order here, so the refusal comes from the address bytes 0xEE alone.
    // Both entries are bad, yet one error is expected: the read stops at the first.
    storeMapData(mapData(2, 7, 0xEE));
    auto scratch = projects().scratchProject();
    read(*scratch);

    EXPECT_EQ(observer_.errors(), std::vector<std::string>{texts::kRebuildFailed});
    EXPECT_EQ(ui().texts(), std::vector<std::string>{texts::kRebuildFailed});
}

TEST_F(ReadSequence, AnUnknownModelIsShownButNotReported) {
    TVySimConfig config = panelConfig(panel_model::VyDuo, testPlc("Orvane"));
    // Has to be set before connectPanel, which takes the configuration. The read must end on the
    // status reply: a single command reaches the panel.
    config.identity.model = 0;
    connectPanel(config);
    auto scratch = projects().scratchProject();
    const TVyCommJob& job = read(*scratch);

    EXPECT_FALSE(job.state().success);
    EXPECT_EQ(ui().texts(), std::vector<std::string>{texts::kInvalidDeviceType});
    EXPECT_TRUE(observer_.errors().empty());
    EXPECT_EQ(panel().receivedCommands(), Codes{command_code::StatusId});
}

TEST_F(ReadSequence, APanelWhosePlcIsNotInstalledNamesItsCodes) {
    // No installed driver has these codes, so the read must fail when it looks up the PLC that the
    // panel names.
    connectPanel(panelConfig(panel_model::VyQuad, TestPlc{"None", 7, 42, {}}));
    auto scratch = projects().scratchProject();
    read(*scratch);

    EXPECT_EQ(observer_.errors(),
              std::vector<std::string>{"Error P007: PLC dll for this PLC (Manufacturer ID : 7, "
                                       "Model ID : 42)\nnot found in this system"});
    // The literal above fixes the wording and the order of the two codes; this line ties it to the
    // shared text function.
    EXPECT_EQ(observer_.errors().front(), host_texts::pluginNotInstalled(7, 42));
}

TEST_F(ReadSequence, ACancelStopsTheReadAndLeavesThePanelAlone) {
    const TestPlc& plc = testPlc("Korvo");
    connectPanel(panelConfig(panel_model::VyDuo, plc));
    auto project = projects().typicalProject(panel_model::VyDuo, plc);
    // The write gives the panel a program, so the last check can show that a cancelled read leaves
    // it in place.
    TVyCommJob write(TVyJobMode::Write, project.get());
    run(write);
    ASSERT_TRUE(write.state().success);

    auto scratch = projects().scratchProject();
    TVyCommJob job(TVyJobMode::Read, scratch.get());
    // Set after the write so that only the read is cancelled. The cancel comes from inside the
    // job's own progress call, at a fixed message instead of a moment in time, which makes the
    // number of commands exact.
    observer_.onProgress = [&job](const TVyJobState& state) {
        if (state.stage == job_stage::MessageRead && state.statusText == "Reading message 20...") {
            job.cancel();
        }
    };
    // The panel also counts the write's commands, so the read's share is the difference: 3 + 21 =
    // 24.
    const std::size_t before = panel().receivedCommands().size();
    run(job);

    EXPECT_FALSE(job.state().success);
    EXPECT_TRUE(observer_.errors().empty());
    const Codes received = panel().receivedCommands();
    // Status ID, system attributes, the start request and messages 0..20.
    EXPECT_EQ(received.size() - before, 3u + 21u);
    EXPECT_TRUE(panel().memory().holdsProgram());
}

TEST_F(ReadSequence, AnEmptyTagBlockThatIsNotTheLastIsRefusedInsteadOfReadForEver) {
    // A panel whose address read-out never ends.
    auto script = std::make_shared<TVyPortScript>();
    const TestPlc& plc = testPlc("Orvane");
    // Replies are queued in the order the read asks for them: status, system attributes, messages,
    // address blocks. The status carries the codes of an installed PLC, so the read gets past the
    // driver lookup.
    script->queueReply(buildReplyFrame(
        reply_code::StatusId,
        encodeStatusId({panel_model::VyDuo, 'A', 1, 32, plc.mfgCode, plc.modelCode, 'A'})));
    // Belongs to no project; it only supplies system attributes of the right size.
    const TVyPanel blank(nullptr, panel_model::VyDuo);
    script->queueReply(
        buildReplyFrame(reply_code::SystemAttributes, encodeSystemAttributes(blank)));
    // One reply for the start request and 257 for the messages, as in a complete read.
    for (int request = 0; request < 258; ++request) {
        script->queueReply(
            buildReplyFrame(reply_code::Message, encodeMessageReply(encodeBlankMessage(0, false))));
    }
    // The first block holds just a header with count 0 and length 7, and its phase says that more
    // blocks follow.
    script->queueReply(
        buildReplyFrame(reply_code::Tags, encodeTagReply(0, block_phase::Data, Bytes{0, 0, 7})));
    // Three empty blocks are on offer, each again marked as not the last. A read that kept asking
    // would use them all.
    for (int block = 0; block < 3; ++block) {
        script->queueReply(
            buildReplyFrame(reply_code::Tags, encodeTagReply(1, block_phase::Data, {})));
    }
    // The factory shares the script with the test, so what is left in it can be counted after the
    // read.
    TVyPortRegistry::add(port(), [script] { return std::make_unique<TVyScriptedPort>(script); });
    auto scratch = projects().scratchProject();
    read(*scratch);

    EXPECT_EQ(observer_.errors(), std::vector<std::string>{comm_texts::kReadAddressesFailed});
    // Of the three empty blocks one was taken, so the read gave up at the first.
    EXPECT_EQ(script->replies.size(), 2u);
}

}  // namespace
}  // namespace kalvo::test
