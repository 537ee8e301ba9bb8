// The write to the panel against the simulated panel in the same process:
// what arrives in the panel, the stages and percentages the progress display
// sees, and every failure with its text.
#include <gtest/gtest.h>

#include <algorithm>

#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "comm/protocol/message_codec.h"
#include "comm/protocol/panel_codes.h"
#include "comm/transfer/project_helper.h"
#include "model/panel.h"
#include "sequence_fixture.h"

namespace kalvo::test {
namespace {

namespace texts = comm_texts;
using Codes = std::vector<std::uint8_t>;

// Runs a write job for a project against the simulated panel of SequenceTest. The plain path is
// connectTypical(), then changes to the project, image file or panel faults, then write(); tests
// that cancel build their own job instead, because the job has to be at hand before it runs.
class WriteSequence : public SequenceTest {
  protected:
    // A VyDuo project on Orvane against a matching panel.
    std::unique_ptr<TVyProject> connectTypical(PANEL_TYPE model = panel_model::VyDuo) {
        // Panel and project are built from the same model and PLC, so the check of the panel's
        // identity passes and the write gets to its later stages.
        const TestPlc& plc = testPlc("Orvane");
        connectPanel(panelConfig(model, plc));
        return projects().typicalProject(model, plc);
    }

    // Runs the whole job before it returns. The job gets only the address of the project, so the
    // caller keeps the project alive meanwhile.
    TVyCommJob& write(TVyProject& project) {
        job_ = std::make_unique<TVyCommJob>(TVyJobMode::Write, &project);
        run(*job_);
        return *job_;
    }

    // Keeps the job of the last write() alive, so the reference it returned stays valid until the
    // next write() or the end of the test.
    std::unique_ptr<TVyCommJob> job_;
};

// The stage numbers are identifiers, not positions: the list gives the order in which the stages
// are reached, and 11 and 12 come third and fourth. Percentages may repeat but never fall, and the
// last one is 100.
TEST_F(WriteSequence, StoresWhatThePanelNeedsAndReportsEveryStage) {
    auto project = connectTypical();
    const TVyCommJob& job = write(*project);

    EXPECT_TRUE(job.state().success);
    EXPECT_TRUE(observer_.errors().empty());
    EXPECT_EQ(observer_.stageChanges(),
              (std::vector<std::int32_t>{1, 2, 11, 12, 7, 8, 3, 4, 9, 10, 5, 6}));
    const auto percentages = observer_.percentages();
    EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end()));
    EXPECT_EQ(percentages.back(), 100);

    const TVySimMemory memory = panel().memory();
    EXPECT_FALSE(memory.driverImage.empty());
    EXPECT_FALSE(memory.mapData.empty());
    EXPECT_FALSE(memory.systemAttributes.empty());
    EXPECT_FALSE(memory.plcAttributes.empty());
}

// The PLC messages leave holes at 2 and at 4 to 6, and exactly these are filled with blanks. The
// numbers from 8 to 10 and from 257 to 263 hold real content, so they must not show up among the
// blanks.
TEST_F(WriteSequence, SendsBlankMessagesBetweenPlcMessagesAndLocalItemsAfterThem) {
    // PLC messages 1, 3 and 7 (first local number 8), local items 256..254.
    auto project = connectTypical();
    write(*project);

    std::vector<int> numbers;
    std::vector<int> blanks;
    for (const auto& [number, stored] : panel().memory().messages) {
        numbers.push_back(number);
        if (isBlankMessage(stored)) blanks.push_back(number);
    }
    EXPECT_EQ(numbers,
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 257, 258, 259, 260, 261, 262, 263}));
    EXPECT_EQ(blanks, (std::vector<int>{2, 4, 5, 6}));
}

// The records cover 0x8000 to 0x8027 and 0x8038 to 0x8039. The hole from 0x8028 to 0x8037 has to
// arrive as 16 bytes of 0xFF, or the last two bytes would land at the wrong place: 40 + 16 + 2 =
// 58 bytes.
TEST_F(WriteSequence, TheDriverImageArrivesAsTheHexFileHoldsIt) {
    auto project = connectTypical();
    // 40 bytes at 0x8000, a hole of 16 bytes, then 2 bytes.
    writeDriverImage("AB_SLC5_DF1_FD",
                     ":10800000000102030405060708090A0B0C0D0E0FF8\r\n"
                     ":10801000101112131415161718191A1B1C1D1E1FE8\r\n"
                     ":0880200020212223242526273C\r\n"
                     ":02803800AABBE1\r\n"
                     ":00000001FF\r\n");
    write(*project);

    std::vector<std::uint8_t> expected;
    for (int i = 0; i < 40; ++i) expected.push_back(static_cast<std::uint8_t>(i));
    expected.insert(expected.end(), 16, 0xFF);
    expected.insert(expected.end(), {0xAA, 0xBB});
    EXPECT_EQ(panel().memory().driverImage, expected);
}

// Counts the unbroken run of progress lines right after the start text; the first line with
// another beginning ends the count. The size of the stored map data is checked apart from it: 3 +
// 300 * 10 = 3003 bytes.
TEST_F(WriteSequence, CountsTheMapDataInTheStatusLine) {
    auto project = projects().maximalProject(panel_model::VyQuad, testPlc("Orvane"));
    connectPanel(panelConfig(panel_model::VyQuad, testPlc("Orvane")));
    write(*project);

    const auto statuses = observer_.statusTexts();
    const auto first = std::find(statuses.begin(), statuses.end(), texts::kTagsStart);
    ASSERT_NE(first, statuses.end());
    // 300 addresses of 10 bytes and the 3-byte header: 60 blocks of 50.
    int blocks = 0;
    for (auto it = first + 1; it != statuses.end() && it->starts_with("DownLoading the tag....");
         ++it) {
        EXPECT_TRUE(it->ends_with("% complete")) << *it;
        ++blocks;
    }
    EXPECT_GT(blocks, 10);
    EXPECT_EQ(panel().memory().mapData.size(), 3u + 300u * 10u);
}

// The status request is the only command the panel sees. As no clear follows it, a panel of the
// wrong model keeps what it holds.
TEST_F(WriteSequence, AModelMismatchStopsBeforeAnythingIsCleared) {
    auto project = projects().typicalProject(panel_model::VyDuo, testPlc("Orvane"));
    connectPanel(panelConfig(panel_model::VyQuad, testPlc("Orvane")));
    write(*project);

    EXPECT_EQ(observer_.errors(), std::vector<std::string>{texts::kPanelDiffers});
    EXPECT_EQ(panel().receivedCommands(), Codes{command_code::StatusId});
}

// The bytes of a hex record and its checksum add up to 0 modulo 256. Here the sum before the
// checksum is 0x108, which calls for 0xF8, but the record ends in 00. The content is judged only
// after the clear, so the panel has already received ClearMemory when the error is shown.
TEST_F(WriteSequence, ACorruptDriverImageStopsAfterTheClear) {
    auto project = connectTypical();
    writeDriverImage("AB_SLC5_DF1_FD",
                     ":10800000000102030405060708090A0B0C0D0E0F00\r\n:00000001FF\r\n");
    write(*project);

    EXPECT_EQ(observer_.errors(), std::vector<std::string>{comm_texts::kFileCorrupted});
    EXPECT_EQ(panel().receivedCommands(),
              (Codes{command_code::StatusId, command_code::ClearMemory}));
}

// Unlike a corrupt image, a missing one is noticed before the first command, so the panel stays
// untouched. The text is the system's own for a file that does not exist.
TEST_F(WriteSequence, AMissingDriverImageFileIsReportedInThePlatformsWords) {
    auto project = connectTypical();
    std::remove((installDir() + "/driver/AB_SLC5_DF1_FD.plx").c_str());
    write(*project);

    EXPECT_EQ(observer_.errors(), std::vector<std::string>{"No such file or directory"});
    EXPECT_TRUE(panel().receivedCommands().empty());
}

// With the PLC's path pointing at a name that is not in the dll folder, the job ends with its own
// text rather than the system's, and again before anything is sent.
TEST_F(WriteSequence, APlcWithoutAnImageNameHasNoDriverFile) {
    auto project = connectTypical();
    project->plc().path = installDir() + "/dll/Missing";
    write(*project);

    EXPECT_EQ(observer_.errors(), std::vector<std::string>{texts::kNoDriverFile});
    EXPECT_TRUE(panel().receivedCommands().empty());
}

// One fault and the single error text the write must end with. The numbers in the fault are how
// many matching commands pass first, how many are then hit, and the status the panel answers with.
struct FaultCase {
    const char* name;
    TVySimFault fault;
    std::string error;
};

// GoogleTest finds this by the namespace of FaultCase and prints the name for a failing case;
// without it the output would be the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds GetParam() to a fixture that is already a test class; TestWithParam
// would bring in a second Test base.
class WriteFaults : public WriteSequence, public ::testing::WithParamInterface<FaultCase> {};

// The fault goes in after the panel is connected and before the job runs. Comparing the whole list
// also shows that a fault yields one error and no further ones.
TEST_P(WriteFaults, EndWithTheTextOfTheFault) {
    auto project = connectTypical();
    panel().addFault(GetParam().fault);
    const TVyCommJob& job = write(*project);

    EXPECT_FALSE(job.state().success);
    EXPECT_EQ(observer_.errors(), std::vector<std::string>{GetParam().error});
}

using Kind = TVySimFault::Kind;
// Bad checksums and lengths have to strike twice, because a single bad reply is retried and the
// write then succeeds. A refusal by status needs only one strike, since it is not retried.
// GoogleTest builds the test names from the case names, which therefore have to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, WriteFaults,
    ::testing::Values(
        FaultCase{"NoPanel", {Kind::Silence, std::nullopt, 0, 0, 0}, comm_texts::kTimeOut},
        FaultCase{"BadChecksumTwice",
                  {Kind::BadChecksum, command_code::ClearMemory, 0, 2, 0},
                  comm_texts::kChecksumError},
        FaultCase{"BadLengthTwice",
                  {Kind::BadLength, command_code::StatusId, 0, 2, 0},
                  comm_texts::kInvalidReplyLength},
        FaultCase{"ClearRefused",
                  {Kind::ErrorStatus, command_code::ClearMemory, 0, 1, 14},
                  comm_texts::kMemoryReadOnly},
        FaultCase{"MessageRefused",
                  {Kind::ErrorStatus, command_code::WriteMessage, 2, 1, 6},
                  comm_texts::kInsufficientSpace},
        FaultCase{"MapBlockRefused",
                  {Kind::ErrorStatus, command_code::WriteTags, 1, 1, 11},
                  comm_texts::kInvalidLoadFormat},
        FaultCase{"DisconnectInTheDriver",
                  {Kind::Disconnect, command_code::LoadPlcDriver, 5, 1, 0},
                  comm_texts::kTimeOut}),
    [](const auto& info) { return std::string(info.param.name); });

// Each fault strikes once, so the retry gets a good reply. The panel had received the clear whose
// reply was spoilt, and so it counts two of them.
TEST_F(WriteSequence, SingleBadRepliesAreRetriedAndTheWriteSucceeds) {
    auto project = connectTypical();
    panel().addFault({Kind::Noise, command_code::StatusId, 0, 1, 0});
    panel().addFault({Kind::BadLength, command_code::ClearMemory, 0, 1, 0});
    panel().addFault({Kind::BadChecksum, command_code::WriteMessage, 3, 1, 0});
    const TVyCommJob& job = write(*project);

    EXPECT_TRUE(job.state().success) << ::testing::PrintToString(observer_.errors());
    const Codes received = panel().receivedCommands();
    EXPECT_EQ(std::count(received.begin(), received.end(), command_code::ClearMemory), 2);
}

// An error status in reply to a block of the driver image does not end the job, in contrast to the
// same kind of fault on a message or map block.
TEST_F(WriteSequence, TheDriverImageStatusIsNotExamined) {
    auto project = connectTypical();
    panel().addFault({Kind::ErrorStatus, command_code::LoadPlcDriver, 2, 1, 13});
    EXPECT_TRUE(write(*project).state().success);
}

// The cancel comes from within the progress callback, once the Addresses stage is reached. The job
// then sends no further stage but a clear, so the panel is not left with half a program. A cancel
// is no error, yet it is no success either.
TEST_F(WriteSequence, CancelDuringTheMapDataClearsThePanel) {
    auto project = connectTypical(panel_model::VyQuad);
    TVyCommJob job(TVyJobMode::Write, project.get());
    observer_.onProgress = [&job](const TVyJobState& state) {
        if (state.stage == job_stage::Addresses) job.cancel();
    };
    run(job);

    EXPECT_FALSE(job.state().success);
    EXPECT_TRUE(observer_.errors().empty());
    const Codes received = panel().receivedCommands();
    // Without two commands the index below would wrap around, so the test has to stop here.
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[received.size() - 2], command_code::WriteTags);
    EXPECT_EQ(received.back(), command_code::ClearMemory);
    EXPECT_FALSE(panel().memory().holdsProgram());
    EXPECT_EQ(observer_.stageChanges().back(), job_stage::MemoryCleared);
}

// If the clear after a cancel is refused, the panel may hold part of a program, and the user has
// to be told. The fault lets one clear pass; otherwise the job would end at its first clear and
// never reach the messages.
TEST_F(WriteSequence, ACancelWhoseClearFailsSaysTheProgramIsCorrupted) {
    auto project = connectTypical();
    TVyCommJob job(TVyJobMode::Write, project.get());
    observer_.onProgress = [&job](const TVyJobState& state) {
        if (state.stage == job_stage::WritingMessages) job.cancel();
    };
    // The first clear passes, the one for the cancel is refused.
    panel().addFault({Kind::ErrorStatus, command_code::ClearMemory, 1, 1, 10});
    run(job);

    // The refused clear is not reported itself: the job was cancelled.
    EXPECT_EQ(observer_.errors(), std::vector<std::string>{texts::kPanelCorrupted});
}

// A cancel set before the run is kept, not reset by the start: no command, no progress and no
// error come out of the job.
TEST_F(WriteSequence, ACancelBeforeTheStartSendsNothing) {
    auto project = connectTypical();
    TVyCommJob job(TVyJobMode::Write, project.get());
    job.cancel();
    run(job);

    EXPECT_TRUE(panel().receivedCommands().empty());
    EXPECT_TRUE(observer_.progressStates().empty());
    EXPECT_TRUE(observer_.errors().empty());
}

// Sets the observer and the port name by hand and drives the helper directly. The path names no
// device, so opening it fails, and that is reported once.
TEST_F(WriteSequence, APortThatCannotBeOpenedSendsNothing) {
    auto project = connectTypical();
    TVyCommJob job(TVyJobMode::Write, project.get());
    job.setObserver(&observer_);
    job.setPortName("/nonexistent/tty");
    TVyProjectHelper(job, ui(), clock_).run();

    EXPECT_EQ(observer_.errors(), std::vector<std::string>{comm_texts::kOpenPortFailed});
}

}  // namespace
}  // namespace kalvo::test
