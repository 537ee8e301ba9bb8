// kalvoctl against a misbehaving panel over a real pseudo-terminal: each
// fault ends with its exact text (or is got over by the retry), never a hang.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <fstream>

#include "comm/protocol/block_transfer.h"
#include "comm/comm_texts.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/panel_replies.h"
#include "comm/link/serial_link.h"
#include "e2e_fixture.h"
#include "model/panel.h"
#include "pty_panel.h"

namespace kalvo::test {
namespace {

namespace texts = comm_texts;

// Frames as the trace shows them.
constexpr const char* kStatusIdFrame = "aa 06 10 01 12 b8 65";
// The fifth byte is the command code, 0b here and 12 above; the fault options name the same codes
// as command=0x0B and command=0x12.
constexpr const char* kClearMemoryFrame = "aa 06 10 01 0b a0 e6";

// Error output is compared whole, so the line end belongs to the expected text, and a message
// printed twice would fail.
std::string message(const std::string& text) {
    return text + "\n";
}

// A VyDuo project on Orvane, written to a panel started with `faults`.
class Faults : public EndToEnd {
  protected:
    // The codes 1:9 are fixed here; a test that needs other PLC codes calls startPanel() itself.
    // Each fault gets a --fault option of its own.
    void startFaultyPanel(const QStringList& faults, const QString& model = "VyDuo") {
        QStringList arguments{"--model", model, "--plc", "1:9"};
        for (const QString& fault : faults) arguments << "--fault" << fault;
        startPanel(arguments);
    }

    // The project is a VyDuo one whatever model the panel was started as, which is what the
    // mismatch test relies on.
    Outcome write(const std::string& port) {
        const std::string file =
            save(*projects().typicalProject(panel_model::VyDuo, testPlc("Orvane")), "project.kvx");
        return kalvoctl({"write", file, "--port", port});
    }
};

struct WriteFault {
    const char* name;
    const char* fault;
    int exitCode;
    std::string err;
    // A frame the trace holds `count` times.
    const char* frame;
    // For a command frame this counts how often it was sent: 1 means no retry, 2 means one.
    std::size_t count;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WriteFault. Failures then show the case name instead of raw bytes.
void PrintTo(const WriteFault& c, std::ostream* out) {
    *out << c.name;
}

class WriteFaults : public Faults, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(WriteFaults, EndWithTheirTextOrAreRetried) {
    startFaultyPanel({GetParam().fault});
    const Outcome run = write(device());
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.err, message(GetParam().err));
    // The trace is read only after kalvoctl has ended, when the file is complete.
    EXPECT_EQ(occurrences(lines("Write.txt"), GetParam().frame), GetParam().count);
}

// The pairs show the limit of two attempts: one bad reply is got over by the retry with exit code
// 0, a second one ends the run with its text. LengthTwice counts the start of the panel's bad
// reply, "aa 46", rather than a command. In ErrorStatus the single clear frame shows that the
// refusal sets off no further clear.
INSTANTIATE_TEST_SUITE_P(
    OverThePseudoTerminal, WriteFaults,
    ::testing::Values(
        // Two attempts, then the time-out text (about 5 s).
        WriteFault{"NoPanel", "silence,times=0", 1, comm_texts::kTimeOut, kStatusIdFrame, 2},
        // The stray bytes are skipped, and traced before the reply.
        WriteFault{"Noise", "noise,command=0x12", 0, texts::kWriteSucceeded, kStatusIdFrame, 1},
        WriteFault{"LengthOnce", "length,command=0x12", 0, texts::kWriteSucceeded, kStatusIdFrame,
                   2},
        WriteFault{"LengthTwice", "length,command=0x12,times=2", 1, comm_texts::kInvalidReplyLength,
                   "aa 46", 2},
        WriteFault{"ChecksumOnce", "checksum,command=0x0B", 0, texts::kWriteSucceeded,
                   kClearMemoryFrame, 2},
        WriteFault{"ChecksumTwice", "checksum,command=0x0B,times=2", 1, comm_texts::kChecksumError,
                   kClearMemoryFrame, 2},
        WriteFault{"ErrorStatus", "error,command=0xB5,after=1,status=6", 1,
                   comm_texts::kInsufficientSpace, kClearMemoryFrame, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Faults, NoiseBeforeTheStartByteIsInTheTrace) {
    startFaultyPanel({"noise,command=0x12"});
    ASSERT_EQ(write(device()).exitCode, 0);
    const auto trace = lines("Write.txt");
    ASSERT_GE(trace.size(), 6u);
    ASSERT_EQ(trace[4], "Panel said:");
    EXPECT_FALSE(trace[5].starts_with("aa ")) << trace[5];
    // The blank in front of "aa" matters: it matches only if at least one stray byte stands before
    // the start byte on the same line.
    EXPECT_NE(trace[5].find(" aa 11 10 01 12 "), std::string::npos) << trace[5];
}

// The length byte 70 is 46 in the hexadecimal trace. Had the receive gone on, more bytes of the
// reply would stand between "aa 46" and the repeated command.
TEST_F(Faults, ALengthByteOf70EndsTheReceiveAtOnce) {
    startFaultyPanel({"length,command=0x12"});
    ASSERT_EQ(write(device()).exitCode, 0);
    const auto trace = lines("Write.txt");
    ASSERT_GE(trace.size(), 6u);
    // The refused length byte is the last of that receive; the command goes
    // again without a new "I said:".
    EXPECT_EQ(trace[5], std::string("aa 46 ") + kStatusIdFrame + " ");
    EXPECT_EQ(trace[6], "Panel said:");
}

TEST_F(Faults, AModelMismatchClearsNothing) {
    startFaultyPanel({}, "VyQuad");
    const Outcome run = write(device());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, message(texts::kPanelDiffers));
    // No clear frame at all means that the models are compared before anything in the panel is
    // erased.
    EXPECT_EQ(occurrences(lines("Write.txt"), kClearMemoryFrame), 0u);
}

TEST_F(Faults, ACorruptDriverImageIsFoundAfterTheClear) {
    // An install folder like the staged one whose Orvane image is damaged.
    const std::string install = path("install");
    const QDir stage(QString::fromStdString(stageDir()));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(install + "/driver")));
    for (const QString& entry : stage.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // The driver folder must be a real one. Through a link, the damaged image written below
        // would land in the staged folder and spoil it for other tests.
        if (entry == "driver") continue;
        ASSERT_TRUE(
            QFile::link(stage.filePath(entry), QString::fromStdString(install) + "/" + entry));
    }
    // Read as Intel HEX, the record's own checksum holds: 04 + 01 + 02 + 03 + 04 is 0E, and 0E +
    // F2 is 100, whose low byte is zero. No end record follows it. The temporary stream closes at
    // the end of the statement, so the file is complete before kalvoctl starts.
    std::ofstream(install + "/driver/AB_SLC5_DF1_FD.plx") << ":0400000001020304F2\r\n";
    setInstallDir(install);

    startFaultyPanel({});
    const Outcome run = write(device());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, message(comm_texts::kFileCorrupted));
    // The clear had already gone out when the image was found to be bad.
    EXPECT_EQ(occurrences(lines("Write.txt"), kClearMemoryFrame), 1u);
}

#ifndef _WIN32
// kalvoctl takes a termination request as Cancel.
TEST_F(Faults, ACancelDuringTheMapDataClearsThePanel) {
    // The same model and PLC codes that startFaultyPanel() passes as options, here on a panel
    // inside the test, whose commands and memory can be examined afterwards.
    TVySimConfig config;
    config.identity.model = panel_model::VyDuo;
    config.identity.plcMfgCode = 1;
    config.identity.plcModelCode = 9;
    PtyPanel panel(config);
    ASSERT_TRUE(panel.ok());
    // The first map block goes unanswered, so kalvoctl waits out its
    // time-out and sends it again: time enough for the signal to land.
    panel.sim().addFault({TVySimFault::Kind::Silence, command_code::WriteTags, 0, 1, 0});
    // Written by the test thread and read by the panel's serving thread, hence atomic. It must be
    // set before the hook uses it, because kill() with 0 signals the caller's whole process group.
    std::atomic<qint64> pid{0};
    std::atomic<bool> signalled{false};
    panel.onCommand([&](std::uint8_t code) {
        // The block arrives twice, once unanswered and once repeated. exchange() lets only the
        // first arrival send the signal.
        if (code == command_code::WriteTags && !signalled.exchange(true)) {
            ::kill(static_cast<pid_t>(pid.load()), SIGTERM);
        }
    });
    const std::string file =
        save(*projects().typicalProject(panel_model::VyDuo, testPlc("Orvane")), "project.kvx");
    const Outcome run =
        kalvoctl({"write", file, "--port", panel.device()}, [&](qint64 id) { pid.store(id); });

    EXPECT_TRUE(signalled.load());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "");
    const auto received = panel.sim().receivedCommands();
    // The end of the list reads WriteTags, WriteTags, ClearMemory: the block, its repeat, then the
    // clear. Cancelling thus takes effect after the repeat, prints nothing and still exits with 1.
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(received[received.size() - 3], command_code::WriteTags);
    EXPECT_EQ(received[received.size() - 2], command_code::WriteTags);
    EXPECT_EQ(received.back(), command_code::ClearMemory);
    EXPECT_FALSE(panel.sim().memory().holdsProgram());
}

#endif

TEST_F(Faults, AReadOfMoreThan300AddressesIsRefused) {
    startFaultyPanel({});
    // 301 copies of one Orvane address.
    auto project = projects().typicalProject(panel_model::VyDuo, testPlc("Orvane"));
    // Taking the encoded address from a real project keeps each entry valid, so that the number of
    // addresses alone causes the refusal.
    const auto encoded = project->currentPanel()->buttonsLeds().ledWord().descriptor().encoded();
    std::vector<std::uint8_t> map{1, 45, 7};
    for (int i = 0; i < 301; ++i) {
        map.insert(map.end(), {0, 5, 2});
        map.insert(map.end(), encoded.begin(), encoded.end());
    }
    {
        // The test writes the map over a link of its own, without kalvoctl. The inner scope ends
        // that link before kalvoctl opens the same device, and the replies are declared first
        // because the link refers to them.
        const TVyPanelReplies replies;
        TVyXComm link(device(), 38400, replies);
        ASSERT_TRUE(link.usable());
        for (const TVyBlock& block : planBlockTransfer(map.size())) {
            TVyWriteTagCmd command(block, map);
            ASSERT_NE(link.transact(command), nullptr);
        }
    }
    const Outcome run = kalvoctl({"read", "panel.kvx", "--port", device()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, message(comm_texts::kReadAddressesFailed));
    // The relative name given to kalvoctl resolves to this path; a refused read must leave no file
    // there.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("panel.kvx"))));
}

// Needs the panel inside the test, since no model name stands for the code 0. The exact comparison
// is what proves that the text comes once.
TEST_F(Faults, AStatusIdOfNoKnownModelIsShownOnce) {
    TVySimConfig config;
    config.identity.model = 0;
    PtyPanel panel(config);
    ASSERT_TRUE(panel.ok());
    const Outcome run = kalvoctl({"read", "panel.kvx", "--port", panel.device()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, message(texts::kInvalidDeviceType));
}

// Panel and project are both VyQuad, so the models agree and the missing driver is what stops the
// run. The codes 7 and 66 must come back in the message in that order.
TEST_F(Faults, APanelWhosePlcDriverIsNotInstalledNamesBothCodes) {
    startPanel({"--model", "VyQuad", "--plc", "7:66"});
    const Outcome run = kalvoctl(
        {"verify",
         save(*projects().typicalProject(panel_model::VyQuad, testPlc("Orvane")), "project.kvx"),
         "--port", device()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, message("Error P007: PLC dll for this PLC (Manufacturer ID : 7, Model ID "
                               ": 66)\nnot found in this system"));
}

// No panel is started, so device() has nothing to return; the port is a path in the work folder
// that nothing created.
TEST_F(Faults, APortThatDoesNotExist) {
    const Outcome run = kalvoctl({"info", "--port", path("no-such-device")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, message(comm_texts::kOpenPortFailed));
}

}  // namespace
}  // namespace kalvo::test
