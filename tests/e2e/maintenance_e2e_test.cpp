// kalvoctl firmware, info and clear against kalvo-panelsim.
#include <gtest/gtest.h>

#include <fstream>

#include "comm/comm_texts.h"
#include "comm/hex/standin_image.h"
#include "e2e_fixture.h"

namespace kalvo::test {
namespace {

namespace texts = comm_texts;

// Adds the line end that kalvoctl prints after each text, for exact comparison.
std::string message(const std::string& text) {
    return text + "\n";
}

TEST_F(EndToEnd, FirmwareGoesThroughTheLoaderAndRestartsThePanel) {
    // Three frames go unanswered while the panel restarts into its loader.
    startPanel({"--model", "VyQuad", "--restart-silence", "3"});
    // The temporary stream closes at the end of the statement, so the image is on disk before
    // kalvoctl reads it.
    std::ofstream(path("VyQuadB2.hex"), std::ios::binary)
        << intelHexText(standInImageBytes("firmware", 260), 0, 0);

    const Outcome run = kalvoctl({"firmware", "VyQuadB2.hex", "--port", device()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, message(texts::kFirmwareDone));

    // No version comment; restart, four status requests (the first two and
    // the retry of the second unanswered), start + five data blocks + last
    // block, restart.
    const auto trace = lines("Write.txt");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[0], "I said:");
    EXPECT_EQ(occurrences(trace, "aa 06 10 01 be"), 2u);
    // Three requests lost to the restart silence plus the one that is answered make four. Changing
    // --restart-silence changes this count.
    EXPECT_EQ(occurrences(trace, "aa 06 10 01 12 b8 65"), 4u);
    // One start, five data blocks and one last block make seven. The text searched for begins
    // after the length byte, so frames of different lengths all count.
    EXPECT_EQ(occurrences(trace, "10 01 bd"), 7u);
}

// The loader's refusal must end the run with the matching text and exit code 1.
TEST_F(EndToEnd, FirmwareTheLoaderRefusesStopsWithItsText) {
    startPanel({"--model", "VyQuad", "--fault", "error,command=0xBD,after=2,status=9"});
    std::ofstream(path("fw.hex"), std::ios::binary)
        << intelHexText(standInImageBytes("firmware", 400), 0, 0);
    // With --trace the frames go to fw.txt, in the work folder like the image, which is why that
    // file is searched below.
    const Outcome run = kalvoctl({"firmware", "fw.hex", "--port", device(), "--trace", "fw.txt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, message(comm_texts::kFirmwareMismatch));
    // A full update sends the restart command twice. Finding it once shows that the closing
    // restart is left out after a refusal.
    EXPECT_EQ(occurrences(lines("fw.txt"), "aa 06 10 01 be"), 1u);
}

// Each printed value goes back to an option: 8 appears padded in the memory line, and F, the third
// part of --plc, as the driver revision. The driver name is not among the options; the codes 31:3
// lead to it.
TEST_F(EndToEnd, InfoPrintsWhatThePanelSaysAboutItself) {
    startPanel({"--model", "VySP", "--firmware", "C.12", "--memory", "8", "--plc", "31:3:F"});
    const Outcome run = kalvoctl({"info", "--port", device()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Text Panel Model: VySP\n"
              "Firmware Revision: C.12\n"
              "Memory Size:    8 KB\n"
              "Plc Driver: Veltro  Modbus (Koyo addressing) - Rev B\n"
              "Plc Driver Revision: F\n");
}

// The options go in front of the clear command, while the panel list goes to kalvo-panelsim; an
// empty list starts it with its defaults.
struct ClearCase {
    const char* name;
    std::vector<std::string> options;
    QStringList panel;
    int exitCode;
    std::string err;
};

// Lets GoogleTest print the case name when a case fails.
void PrintTo(const ClearCase& c, std::ostream* out) {
    *out << c.name;
}

class Clear : public EndToEnd, public ::testing::WithParamInterface<ClearCase> {};

// kalvoctl() closes standard input, so without --yes nobody can answer the question and the run
// must end with 1.
TEST_P(Clear, AsksFirstAndShowsWhatThePanelSaid) {
    startPanel(GetParam().panel);
    std::vector<std::string> arguments = GetParam().options;
    arguments.insert(arguments.end(), {"clear", "--port", device()});
    const Outcome run = kalvoctl(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.err, GetParam().err);
}

// The question is printed even with --yes, so each expected text begins with it. Only the
// confirmed clear that the panel accepts exits with 0. The names become part of the test names and
// so must be unique, without blanks.
INSTANTIATE_TEST_SUITE_P(
    Answers, Clear,
    ::testing::Values(ClearCase{"NotConfirmed", {}, {}, 1, message(texts::kClearQuestion)},
                      ClearCase{"Cleared",
                                {"--yes"},
                                {},
                                0,
                                message(texts::kClearQuestion) + message(texts::kMemoryCleared)},
                      // A refusal is not reported as a success.
                      ClearCase{
                          "Refused",
                          {"--yes"},
                          {"--fault", "error,command=0x0B,status=14"},
                          1,
                          message(texts::kClearQuestion) + message(comm_texts::kMemoryReadOnly)},
                      ClearCase{"NoPanel",
                                {"--yes"},
                                {"--fault", "silence,times=0"},
                                1,
                                message(texts::kClearQuestion) + message(comm_texts::kTimeOut)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvo::test
