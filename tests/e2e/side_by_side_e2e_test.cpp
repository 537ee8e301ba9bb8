// kalvoctl write over several ports at once: three simulated panels on
// pseudo-terminals written side by side, each read back, the result lines,
// the traces and the log.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "comm/comm_texts.h"
#include "comm/protocol/panel_codes.h"
#include "e2e_fixture.h"
#include "pty_panel.h"

namespace kalvo::test {
namespace {

// Adds nothing to EndToEnd; deriving from it only gives these tests a suite name of their own.
class SideBySide : public EndToEnd {};

TEST_F(SideBySide, ThreePanelsAreWrittenAtOnceAndEachReadsBack) {
    const TestPlc& plc = testPlc("Orvane");
    // One revision per panel, so that a log row mixing up two ports shows. The index i joins
    // firmware[i], devices()[i] and row i + 1 of the log in the checks below.
    const char* firmware[] = {"A.1", "B.2", "C.3"};
    for (const char* revision : firmware) {
        startPanel({"--model", "1", "--plc", "1:9", "--firmware", revision});
    }
    auto project = projects().typicalProject(panel_model::VyDuo, plc);
    const std::string file = save(*project, "project.kvx");

    // The order of the --port options is the order the checks below demand of the result lines and
    // log rows, whichever write ends first.
    const Outcome write = kalvoctl({"write", file, "--port", devices()[0], "--port", devices()[1],
                                    "--port", devices()[2], "--log", path("write-log.csv")});
    EXPECT_EQ(write.exitCode, 0) << write.err;
    // With several ports the results go to standard output, one line per device, and standard
    // error stays empty. A write to a single port reports on standard error instead.
    EXPECT_EQ(write.err, "");
    std::string lines;
    for (const std::string& device : devices()) {
        lines += device + ": " + comm_texts::kWriteSucceeded + "\n";
    }
    EXPECT_EQ(write.out, lines);

    for (std::size_t i = 0; i < devices().size(); ++i) {
        const std::string read = "panel" + std::to_string(i) + ".kvx";
        const Outcome back = kalvoctl({"read", read, "--port", devices()[i]});
        EXPECT_EQ(back.exitCode, 0) << back.err;
        const Outcome verify = kalvoctl({"verify", file, "--port", devices()[i]});
        EXPECT_EQ(verify.exitCode, 0) << devices()[i] << ": " << verify.out;
        // Each port kept a trace of its own, whole.
        const std::string device = devices()[i];
        // The trace is named after the last part of the device path: /dev/pts/7 gives Write-7.txt.
        // A path without a slash would be used whole, since npos + 1 wraps to 0. The this-> is
        // needed because the local string called lines hides the method.
        const auto trace = this->lines("Write-" + device.substr(device.find_last_of('/') + 1) + ".txt");
        EXPECT_GT(trace.size(), 10u) << device;
    }

    const auto log = this->lines("write-log.csv");
    // A heading and one row per port. This has to be an ASSERT, because the loop below indexes up
    // to log[3].
    ASSERT_EQ(log.size(), 4u);
    // The log's lines end in CR LF, and the carriage return is still there after lines() has split
    // the file.
    EXPECT_EQ(log[0], "Time,Port,Project file,Panel model,Firmware revision,Result\r");
    for (std::size_t i = 0; i < devices().size(); ++i) {
        // Starts at the comma after the Time column, so the time itself is left out of the
        // comparison.
        const std::string tail = "," + devices()[i] + "," + file + ",VyDuo," + firmware[i] + "," +
                                 comm_texts::kWriteSucceeded + "\r";
        EXPECT_NE(log[i + 1].find(tail), std::string::npos) << log[i + 1];
    }
}

TEST_F(SideBySide, APortThatFailsIsNamedAndTheExitStatusIsOne) {
    startPanel({"--model", "1", "--plc", "1:9"});
    startPanel({"--model", "4", "--plc", "1:9"});  // another model than the project's
    auto project = projects().typicalProject(panel_model::VyDuo, testPlc("Orvane"));
    const std::string file = save(*project, "project.kvx");
    const Outcome write = kalvoctl({"write", file, "--port", devices()[0], "--port", devices()[1]});
    // One failing port is enough for status 1, yet the other port's write is still completed and
    // reported.
    EXPECT_EQ(write.exitCode, 1);
    EXPECT_EQ(write.out, devices()[0] + ": " + comm_texts::kWriteSucceeded + "\n" + devices()[1] +
                             ": " + comm_texts::kPanelDiffers + "\n");
}

#ifndef _WIN32
// Ctrl-C stops every port; each cancelled write clears its panel.
TEST_F(SideBySide, AnInterruptCancelsEveryPort) {
    // The panels are built here rather than by startPanel, because the test hooks into their
    // commands and looks into their memory afterwards.
    TVySimConfig config;
    config.identity.model = panel_model::VyDuo;
    config.identity.plcMfgCode = 1;
    config.identity.plcModelCode = 9;
    PtyPanel first(config);
    PtyPanel second(config);
    ASSERT_TRUE(first.ok() && second.ok());
    // Shared between the panels' callbacks and the test body, hence atomic.
    std::atomic<qint64> pid{0};
    std::atomic<bool> signalled{false};
    // The first panel's map data sends the interrupt; the second holds its
    // map data back until then, so both ports are under way when it lands.
    first.onCommand([&](std::uint8_t code) {
        // The code is tested first, so other commands leave the flag alone; exchange() returns the
        // old value, so only the first WriteTags sends the signal. The pid must be stored by then,
        // as kill() on 0 signals the caller's whole process group.
        if (code == command_code::WriteTags && !signalled.exchange(true)) {
            ::kill(static_cast<pid_t>(pid.load()), SIGINT);
        }
    });
    second.onCommand([&](std::uint8_t code) {
        // The deadline turns a signal that never comes into a failed expectation below instead of
        // a hanging test.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (code == command_code::WriteTags && !signalled.load() &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const std::string file =
        save(*projects().typicalProject(panel_model::VyDuo, testPlc("Orvane")), "project.kvx");
    // The callback hands over the process id of the running kalvoctl, which the first panel needs
    // for its signal.
    const Outcome run = kalvoctl({"write", file, "--port", first.device(), "--port", second.device()},
                                 [&](qint64 id) { pid.store(id); });

    EXPECT_TRUE(signalled.load());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, first.device() + ": The write was cancelled.\n" + second.device() +
                           ": The write was cancelled.\n");
    for (PtyPanel* panel : {&first, &second}) {
        EXPECT_EQ(panel->sim().receivedCommands().back(), command_code::ClearMemory);
        EXPECT_FALSE(panel->sim().memory().holdsProgram());
    }
}
#endif

}  // namespace
}  // namespace kalvo::test
