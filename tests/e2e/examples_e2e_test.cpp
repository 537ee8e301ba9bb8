// Every project in examples/, as a newcomer uses it from the install folder:
// it opens cleanly, and each of its panels writes to the simulated panel,
// reads back and verifies.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comm/comm_texts.h"
#include "e2e_fixture.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;

const std::string kStage = KALVO_TEST_STAGE_DIR;
const std::string kWritten = std::string(comm_texts::kWriteSucceeded) + "\n";
const std::string kSame = std::string(comm_texts::kVerifySame) + "\n";
using test::Outcome;

// Each example gets a settings folder of its own, so the simulated panel's
// memory is its own too.
class ExampleRun {
  public:
    ExampleRun() {
        environment_.insert("KALVO_CONFIG_DIR", folder_.filePath("config"));
        environment_.insert("QT_QPA_PLATFORM", "offscreen");
    }

    Outcome kalvoctl(const std::vector<std::string>& arguments) {
        QStringList list{"--install-dir", QString::fromStdString(kStage), "--quiet"};
        for (const auto& argument : arguments) list << QString::fromStdString(argument);
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(folder_.path());
        process.start(QString::fromStdString(kStage + "/kalvoctl"), list);
        process.closeWriteChannel();
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "kalvoctl did not finish: " << process.errorString().toStdString();
            return {};
        }
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }
    std::string path(const char* name) const { return folder_.filePath(name).toStdString(); }

  private:
    QTemporaryDir folder_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

// The multiplexer ports a project's panels sit on: lines 3 to 7 of a
// multi-panel file, port 1 alone otherwise.
std::vector<int> panelPorts(const fs::path& project) {
    std::ifstream in(project, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; lines.size() < 7 && std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.size() < 7 || lines[1] != "1") return {1};
    std::vector<int> ports;
    for (int port = 1; port <= 5; ++port) {
        if (lines[1 + port] != "0") ports.push_back(port);
    }
    return ports;
}

std::vector<fs::path> stagedExamples() {
    std::vector<fs::path> staged;
    for (const auto& entry :
         fs::directory_iterator(std::string(KALVO_TEST_SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() == ".kvx") {
            staged.push_back(fs::path(kStage) / "examples" / entry.path().filename());
        }
    }
    std::sort(staged.begin(), staged.end());
    return staged;
}

TEST(Examples, EachOpensWritesReadsBackAndVerifiesOnTheSimulatedPanel) {
    const auto examples = stagedExamples();
    ASSERT_GE(examples.size(), 6u);
    for (const fs::path& example : examples) {
        SCOPED_TRACE(example.filename().string());
        ASSERT_TRUE(fs::exists(example)) << "not staged";
        const std::string project = example.string();
        ExampleRun run;

        const Outcome check = run.kalvoctl({"check", project});
        EXPECT_EQ(check.exitCode, 0);
        EXPECT_EQ(check.err, "");  // not one address the plug-in refuses

        const std::vector<int> ports = panelPorts(example);
        for (int port : ports) {
            SCOPED_TRACE("panel port " + std::to_string(port));
            const std::string panelPort = std::to_string(port);
            // A real panel holding another model's program refuses a write.
            EXPECT_EQ(run.kalvoctl({"--yes", "clear", "--port", "SIM"}).exitCode, 0);

            const Outcome write =
                run.kalvoctl({"write", project, "--port", "SIM", "--panel-port", panelPort});
            EXPECT_EQ(write.exitCode, 0);
            EXPECT_EQ(write.err, kWritten);

            const std::string copy = run.path("copy.kvx");
            EXPECT_EQ(run.kalvoctl({"--yes", "read", copy, "--port", "SIM"}).exitCode, 0);
            const Outcome readBack = run.kalvoctl({"verify", copy, "--port", "SIM"});
            EXPECT_EQ(readBack.exitCode, 0) << readBack.out;

            const Outcome verify =
                run.kalvoctl({"verify", project, "--port", "SIM", "--panel-port", panelPort});
            // In a multi-panel project Verify holds the read against the
            // panel on the port given, as the desktop program does.
            EXPECT_EQ(verify.exitCode, 0) << verify.out;
            EXPECT_EQ(verify.err, kSame);
        }
    }
}

// The simulated panel keeps what was written last: a project for another
// model meets it as the wrong panel, and the message says how to clear it.
TEST(Examples, AnotherModelOnTheSimulatedPanelIsRefusedWithHowToClearIt) {
    const std::string staged = kStage + "/examples/";
    ExampleRun run;
    ASSERT_EQ(run.kalvoctl({"write", staged + "vyduo-orvane.kvx", "--port", "SIM"}).exitCode, 0);

    const Outcome refused = run.kalvoctl({"write", staged + "vyquad-korvo.kvx", "--port", "SIM"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, std::string(comm_texts::kPanelDiffers) +
                               "\nThe simulated panel holds a VyDuo project; clear it (Panel > "
                               "Clear Memory, or `kalvoctl --yes clear --port SIM`) to use it "
                               "as a VyQuad.\n");

    // As the message says (the global option after the command's arguments).
    EXPECT_EQ(run.kalvoctl({"clear", "--port", "SIM", "--yes"}).exitCode, 0);
    const Outcome written = run.kalvoctl({"write", staged + "vyquad-korvo.kvx", "--port", "SIM"});
    EXPECT_EQ(written.exitCode, 0);
    EXPECT_EQ(written.err, kWritten);
}

}  // namespace
}  // namespace kalvo
