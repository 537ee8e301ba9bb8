// kalvoctl write over several ports at once: three simulated panels on
// pseudo-terminals written side by side, each read back, the result lines,
// the traces and the log.
#include <gtest/gtest.h>

#include <fstream>

#include "comm/comm_texts.h"
#include "e2e_fixture.h"

namespace kalvo::test {
namespace {

class SideBySide : public EndToEnd {};

TEST_F(SideBySide, ThreePanelsAreWrittenAtOnceAndEachReadsBack) {
    const TestPlc& plc = testPlc("Orvane");
    const char* firmware[] = {"A.1", "B.2", "C.3"};
    for (const char* revision : firmware) {
        startPanel({"--model", "1", "--plc", "1:9", "--firmware", revision});
    }
    auto project = projects().typicalProject(panel_model::VyDuo, plc);
    const std::string file = save(*project, "project.kvx");

    const Outcome write = kalvoctl({"write", file, "--port", devices()[0], "--port", devices()[1],
                                    "--port", devices()[2], "--log", path("write-log.csv")});
    EXPECT_EQ(write.exitCode, 0) << write.err;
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
        const auto trace = this->lines("Write-" + device.substr(device.find_last_of('/') + 1) + ".txt");
        EXPECT_GT(trace.size(), 10u) << device;
    }

    const auto log = this->lines("write-log.csv");
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "Time,Port,Project file,Panel model,Firmware revision,Result\r");
    for (std::size_t i = 0; i < devices().size(); ++i) {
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
    EXPECT_EQ(write.exitCode, 1);
    EXPECT_EQ(write.out, devices()[0] + ": " + comm_texts::kWriteSucceeded + "\n" + devices()[1] +
                             ": " + comm_texts::kPanelDiffers + "\n");
}

}  // namespace
}  // namespace kalvo::test
