// The firmware upgrade against the simulated panel's loader, and the two
// short panel commands, Clear Memory and Information.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "comm/transfer/comm_worker.h"
#include "comm/protocol/panel_codes.h"
#include "comm/transfer/panel_maintenance.h"
#include "comm/link/port_registry.h"
#include "comm/hex/standin_image.h"
#include "panelsim/sim_port.h"
#include "sequence_fixture.h"

namespace kalvo::test {
namespace {

namespace texts = comm_texts;
using Kind = TVySimFault::Kind;

// What the link did to the port, in order: "timeout N" for each read
// time-out it set, the code of each frame it wrote.
struct PortLog {
    std::mutex lock;
    std::vector<std::string> events;

    void add(std::string event) {
        std::lock_guard guard(lock);
        events.push_back(std::move(event));
    }
};

// Wraps another port and forwards every call to it, noting time-outs and writes on the way. An
// event is logged before the call is passed on, so a write that the inner port refuses is still in
// the log.
class LoggingPort : public TVyBytePort {
  public:
    LoggingPort(std::unique_ptr<TVyBytePort> port, std::shared_ptr<PortLog> log)
        : port_(std::move(port)), log_(std::move(log)) {}

    bool open(const std::string& name) override { return port_->open(name); }
    bool setTimeouts(const TVyPortTimeouts& timeouts) override {
        log_->add("timeout " + std::to_string(timeouts.readTotalConstantMs));
        return port_->setTimeouts(timeouts);
    }
    bool setLineSettings(std::int32_t speed) override { return port_->setLineSettings(speed); }
    bool write(std::span<const std::uint8_t> bytes) override {
        char code[8];
        // The command code is the fifth byte of a frame, after the start byte, the length and two
        // header bytes. It is logged as two lower-case hex digits, such as "be"; anything too
        // short to hold a code is logged as "00".
        std::snprintf(code, sizeof code, "%02x", bytes.size() > 4 ? bytes[4] : 0);
        log_->add(code);
        return port_->write(bytes);
    }
    ReadResult readByte(std::uint8_t& byte) override { return port_->readByte(byte); }
    void close() override { port_->close(); }

  private:
    std::unique_ptr<TVyBytePort> port_;
    std::shared_ptr<PortLog> log_;
};

class FirmwareSequence : public SequenceTest {
  protected:
    void SetUp() override {
        SequenceTest::SetUp();
        firmwarePath_ = installDir() + "/firmware.hex";
        writeFirmware(standInImageBytes("firmware", 100));
    }

    // Truncating lets a test replace the 100-byte image written by SetUp with another one under
    // the same path.
    void writeFirmware(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(firmwarePath_, std::ios::binary | std::ios::trunc);
        out << intelHexText(bytes, 0, 0);
    }

    // A panel that lets `silentPolls` status requests pass after a restart,
    // with every frame and time-out logged.
    void connectLoggedPanel(int silentPolls) {
        TVySimConfig config = panelConfig(panel_model::VyQuad, testPlc("Orvane"));
        config.restartSilence = silentPolls;
        connectPanel(config);
        // Registers the same port name again, now with the simulated port wrapped in the logging
        // one. This has to follow connectPanel, because the simulator is captured by value at this
        // moment. The log is shared with the fixture, so its events remain after the port object
        // is gone.
        TVyPortRegistry::add(port(), [simulator = simulator(), log = log_] {
            return std::make_unique<LoggingPort>(std::make_unique<TVySimPort>(simulator), log);
        });
    }

    // The job is kept in job_ so that the returned reference stays valid after the run. The next
    // call replaces the job and ends that validity. The file path is taken at the time of the
    // call, which lets a test change firmwarePath_ between two upgrades.
    TVyCommJob& upgrade() {
        job_ = std::make_unique<TVyCommJob>(TVyJobMode::Firmware, nullptr, firmwarePath_);
        run(*job_);
        return *job_;
    }

    std::string firmwarePath_;
    std::shared_ptr<PortLog> log_ = std::make_shared<PortLog>();
    std::unique_ptr<TVyCommJob> job_;
};

// In the log "be" is the restart, "12" a status request and "bd" a firmware load. Four "12"
// entries fit three silent ones: poll and retry unanswered, second poll unanswered, its retry
// answered. The time-out must be back at 2500 before the first "bd", and the closing "be" takes
// the panel out of its loader.
TEST_F(FirmwareSequence, RestartsIntoTheLoaderPollsQuicklyDownloadsAndRestarts) {
    connectLoggedPanel(3);
    const TVyCommJob& job = upgrade();

    EXPECT_TRUE(job.state().success) << ::testing::PrintToString(observer_.errors());
    EXPECT_EQ(panel().firmware().image, standInImageBytes("firmware", 100));
    EXPECT_FALSE(panel().loaderMode());
    // Three status requests go unanswered (the first poll and its retry, the
    // second poll) at the short time-out; the download runs at the normal
    // ones again.
    EXPECT_EQ(log_->events,
              (std::vector<std::string>{"timeout 2500", "be", "timeout 100", "12", "12", "12", "12",
                                        "timeout 2500", "bd", "bd", "bd", "bd", "be"}));
    EXPECT_EQ(clock_.waits, (std::vector<long long>{500, 2000, 1000, 1000, 1000}));
    EXPECT_EQ(observer_.statusTexts(),
              (std::vector<std::string>{texts::kFirmwareInitializing, texts::kFirmwareDownloading,
                                        "Verifying the downloaded firmware .",
                                        "Verifying the downloaded firmware ..",
                                        "Verifying the downloaded firmware ...",
                                        texts::kFirmwareRestarting, texts::kFirmwareDone}));
    // Two data blocks of a 100-byte image, then the end.
    std::vector<std::int32_t> percentages = observer_.percentages();
    // Progress may be reported several times at one percentage. std::unique drops only
    // neighbouring repeats, so a value that fell back and rose again would still fail the
    // comparison.
    percentages.erase(std::unique(percentages.begin(), percentages.end()), percentages.end());
    EXPECT_EQ(percentages, (std::vector<std::int32_t>{0, 50, 100}));
}

TEST_F(FirmwareSequence, ARefusedBlockStopsTheDownloadWithItsText) {
    connectPanel(panelConfig(panel_model::VyQuad, testPlc("Orvane")));
    // The last value is the status the panel answers with; status 9 on a firmware load is reported
    // as kFirmwareMismatch. The last command received is still LoadFirmware, so a refused download
    // is not followed by a restart.
    panel().addFault({Kind::ErrorStatus, command_code::LoadFirmware, 1, 1, 9});
    const TVyCommJob& job = upgrade();

    EXPECT_FALSE(job.state().success);
    EXPECT_EQ(observer_.errors(), std::vector<std::string>{comm_texts::kFirmwareMismatch});
    const auto received = panel().receivedCommands();
    EXPECT_EQ(received.back(), command_code::LoadFirmware);
}

// Each of the 500 polls is sent twice, once and as a retry, which gives the 1000 status requests.
// The silence of 100000 requests is far longer than that, so the poll limit ends the wait. The
// closing "timeout 2500" shows that the normal time-out is restored on failure too.
TEST_F(FirmwareSequence, APanelThatNeverComesBackIsReportedAfterFiveHundredPolls) {
    connectLoggedPanel(100000);
    upgrade();

    EXPECT_EQ(observer_.errors(), std::vector<std::string>{comm_texts::kTimeOut});
    const auto& events = log_->events;
    EXPECT_EQ(std::count(events.begin(), events.end(), "12"), 1000);
    EXPECT_EQ(events.back(), "timeout 2500");
}

// The job is created here and not by upgrade(), because the callback needs a job to cancel before
// the run begins. The larger image needs more blocks, so 20 percent is reached while data is still
// left to send. A cancel is neither a success nor an error, and the single Restart is the one that
// entered the loader.
TEST_F(FirmwareSequence, ACancelDuringTheDownloadSendsNothingMore) {
    connectPanel(panelConfig(panel_model::VyQuad, testPlc("Orvane")));
    writeFirmware(standInImageBytes("firmware", 1000));
    TVyCommJob job(TVyJobMode::Firmware, nullptr, firmwarePath_);
    observer_.onProgress = [&job](const TVyJobState& state) {
        if (state.percentage >= 20) job.cancel();
    };
    run(job);

    EXPECT_FALSE(job.state().success);
    EXPECT_TRUE(observer_.errors().empty());
    const auto received = panel().receivedCommands();
    EXPECT_EQ(received.back(), command_code::LoadFirmware);
    EXPECT_EQ(std::count(received.begin(), received.end(), command_code::Restart), 1);
}

TEST_F(FirmwareSequence, BadFilesStopBeforeAnythingIsSent) {
    connectPanel(panelConfig(panel_model::VyQuad, testPlc("Orvane")));
    {
        std::ofstream out(firmwarePath_, std::ios::trunc);
        // The record itself is valid: 04 + 01 + 02 + 03 + 04 is 0x0E, and the checksum F2 brings
        // the sum to 0x100. What makes the file corrupt is the missing end record. The enclosing
        // block closes the stream, so the text is on disk before upgrade() reads it.
        out << ":0400000001020304F2\r\n";  // no end record
    }
    upgrade();
    firmwarePath_ = installDir() + "/missing.hex";
    upgrade();

    // The observer collects the errors of both runs in order. The second text is the system's own
    // message for a file that does not exist.
    EXPECT_EQ(observer_.errors(),
              (std::vector<std::string>{comm_texts::kFileCorrupted, "No such file or directory"}));
    EXPECT_TRUE(panel().receivedCommands().empty());
}

// One job and one worker serve both runs, so a failed run must leave neither of them unusable. The
// observer and the port name are set by hand because the job goes straight to the worker. Each
// wait() has to return before the results are read, and before the port name is changed for the
// second start.
TEST_F(FirmwareSequence, TheWorkerRunsTheJobAgainAfterAFailure) {
    TVyCommJob job(TVyJobMode::Firmware, nullptr, firmwarePath_);
    job.setObserver(&observer_);
    job.setPortName("/nonexistent/tty");
    TVyCommWorker worker(job, ui(), clock_);
    worker.start();
    worker.wait();
    EXPECT_EQ(observer_.errors(), std::vector<std::string>{comm_texts::kOpenPortFailed});

    connectPanel(panelConfig(panel_model::VyQuad, testPlc("Orvane")));
    job.setPortName(port());
    worker.start();
    worker.wait();
    EXPECT_TRUE(job.state().success);
}

class PanelMaintenance : public SequenceTest {};

struct ClearCase {
    const char* name;
    // Empty for a panel that answers normally.
    std::optional<TVySimFault> fault;
    bool cleared;
    std::string text;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// ClearCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ClearCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one from SequenceTest.
class ClearMemory : public PanelMaintenance, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearMemory, ShowsWhatThePanelSaid) {
    connectPanel(panelConfig(panel_model::VyDuo, testPlc("Orvane")));
    if (GetParam().fault) panel().addFault(*GetParam().fault);
    const TVyClearOutcome outcome = clearPanelMemory(port(), 9600);
    EXPECT_EQ(outcome.cleared, GetParam().cleared);
    EXPECT_EQ(outcome.text, GetParam().text);
}

// The last value of an ErrorStatus fault is the status sent back: 14 has a text of its own, while
// 15 has none and falls back to kUnknownError. The silent fault names no command, and the same
// form silences the status request in the last test.
INSTANTIATE_TEST_SUITE_P(
    Replies, ClearMemory,
    ::testing::Values(ClearCase{"Cleared", std::nullopt, true, texts::kMemoryCleared},
                      // A refusal is no success: the status's own text.
                      ClearCase{"Refused",
                                TVySimFault{Kind::ErrorStatus, command_code::ClearMemory, 0, 1, 14},
                                false, comm_texts::kMemoryReadOnly},
                      ClearCase{"UnknownStatus",
                                TVySimFault{Kind::ErrorStatus, command_code::ClearMemory, 0, 1, 15},
                                false, comm_texts::kUnknownError},
                      ClearCase{"NoPanel", TVySimFault{Kind::Silence, std::nullopt, 0, 0, 0}, false,
                                comm_texts::kTimeOut}),
    [](const auto& info) { return std::string(info.param.name); });

// No panel is connected here; the failure to open the port must come back as the outcome's text.
TEST_F(PanelMaintenance, ClearMemoryOnAPortThatWillNotOpen) {
    EXPECT_EQ(clearPanelMemory("/nonexistent/tty", 9600).text, comm_texts::kOpenPortFailed);
}

// The identity values differ from the defaults so that each field can be traced to its source. The
// firmware revision joins a letter and a number into "B.7", and the memory size is padded to four
// characters. The model and driver names are looked up in the catalog.
TEST_F(PanelMaintenance, InformationGivesTheFieldsOfTheStatusId) {
    TVySimConfig config = panelConfig(panel_model::VyDuoP, testPlc("Tavlin"));
    config.identity.firmwareMajor = 'B';
    config.identity.firmwareMinor = 7;
    config.identity.memoryKb = 64;
    config.identity.plcRevision = 'C';
    connectPanel(config);
    const TVyPanelStatus status = readPanelStatus(port(), 9600);
    // Stops the test here if no status arrived, since the next statement dereferences the
    // optional.
    ASSERT_TRUE(status.statusId);
    EXPECT_EQ(panelStatusFields(*status.statusId, projects().catalog()),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Text Panel Model:", "VyDuoP"},
                  {"Firmware Revision:", "B.7"},
                  {"Memory Size:", "  64 KB"},
                  {"Plc Driver:", "Veltro  Modbus (Koyo addressing) - Rev B"},
                  {"Plc Driver Revision:", "C"}}));
}

// Neither model 0 nor the made-up PLC has a name to show. Their fields stay in place with an empty
// value, so the revisions keep their positions in the list; "A.1" is the simulator's default
// firmware revision.
TEST_F(PanelMaintenance, InformationOnAnUnknownPanelKeepsTheRevisions) {
    TVySimConfig config = panelConfig(panel_model::VyDuo, TestPlc{"None", 9, 9, {}});
    config.identity.model = 0;
    connectPanel(config);
    const TVyPanelStatus status = readPanelStatus(port(), 9600);
    ASSERT_TRUE(status.statusId);
    const auto fields = panelStatusFields(*status.statusId, projects().catalog());
    EXPECT_EQ(fields[0].second, "");
    EXPECT_EQ(fields[1].second, "A.1");
    EXPECT_EQ(fields[3].second, "");
}

// Without a reply the status carries no ID, and the reason is found in errorText.
TEST_F(PanelMaintenance, InformationWithoutAPanelTimesOut) {
    connectPanel(panelConfig(panel_model::VyDuo, testPlc("Orvane")));
    panel().addFault({Kind::Silence, std::nullopt, 0, 0, 0});
    const TVyPanelStatus status = readPanelStatus(port(), 9600);
    EXPECT_FALSE(status.statusId);
    EXPECT_EQ(status.errorText, comm_texts::kTimeOut);
}

}  // namespace
}  // namespace kalvo::test
