// kalvoctl simulate on a terminal: keys and a command typed on a
// pseudo-terminal reach the panel, and what it shows is drawn.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <string>

#include "comm/link/pty_pair.h"
#include "kalvoctl_run.h"

namespace kalvo::test {
namespace {

using Clock = std::chrono::steady_clock;

// Searches the raw bytes the program writes, escape sequences included, so a text is found only
// when it was sent in one run. The output is kept whole and each wait starts behind the previous
// match, so waits must follow the order in which the texts are drawn.
class Terminal {
  public:
    explicit Terminal(TVyPtyPair& pty) : pty_(pty) {}

    // Reads what is drawn until `text` has come, or a few seconds passed.
    bool waitFor(const std::string& text) {
        const auto end = Clock::now() + std::chrono::seconds(10);
        // The search goes back to seen_ after each read, so a text split between two reads is
        // still found.
        while (screen_.find(text, seen_) == std::string::npos) {
            if (Clock::now() > end) return false;
            std::uint8_t bytes[4096];
            const auto count = pty_.read(bytes, 100);
            // A count of 0 goes round again until the deadline; a negative one ends the wait at
            // once.
            if (count < 0) return false;
            screen_.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
        }
        seen_ = screen_.find(text, seen_) + text.size();
        return true;
    }
    void type(const std::string& keys) {
        pty_.writeAll({reinterpret_cast<const std::uint8_t*>(keys.data()), keys.size()});
    }

  private:
    TVyPtyPair& pty_;
    std::string screen_;
    std::size_t seen_ = 0;
};

TEST(SimulateTerminal, KeysAndCommandsReachThePanelAndItsDisplayIsDrawn) {
    std::string error;
    const auto pty = TVyPtyPair::open(&error);
    ASSERT_TRUE(pty) << error;
    QProcess kalvoctl;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TERM", "xterm");
    kalvoctl.setProcessEnvironment(environment);
    const QString terminal = QString::fromStdString(pty->slavePath());
    // Standard input and output are both the slave end, so the program finds a terminal on each;
    // its standard error stays with QProcess.
    kalvoctl.setStandardInputFile(terminal);
    kalvoctl.setStandardOutputFile(terminal);
    kalvoctl.start(QString::fromStdString(kStage + "/kalvoctl"),
                   {"--install-dir", QString::fromStdString(kStage), "simulate",
                    QString::fromStdString(kStage + "/examples/vyduo-orvane.kvx")});
    ASSERT_TRUE(kalvoctl.waitForStarted());

    Terminal screen(*pty);
    EXPECT_TRUE(screen.waitFor(">Settings"));
    screen.type("\r");  // Enter: ENTER opens the folder
    EXPECT_TRUE(screen.waitFor("Start lvl"));
    screen.type(":set N7:0 1\r");
    EXPECT_TRUE(screen.waitFor("Pump station ready"));
    screen.type(":expect line 1 \"wrong\"\r");
    EXPECT_TRUE(screen.waitFor("the panel shows"));
    screen.type("q");
    ASSERT_TRUE(kalvoctl.waitForFinished(10000));
    // The failed expectation typed above was only shown on the screen; it leaves the exit status
    // at 0.
    EXPECT_EQ(kalvoctl.exitCode(), 0);
}

}  // namespace
}  // namespace kalvo::test
