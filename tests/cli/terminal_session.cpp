/*
 * Drives kalvoctl in a detached tmux session, running one short tmux client process per operation.
 * The socket path ties these clients to one private server, and the session name picks the pane.
 * start() has to come first: it sets started_, which tells the destructor whether there is a
 * server to kill. Waiting is done by polling, of the pane's text in waitFor() and of its dead flag
 * in finish().
 */
#include "terminal_session.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <thread>

#include "kalvoctl_run.h"

namespace kalvo::test {
namespace {

using Clock = std::chrono::steady_clock;
const QString kSession = "kalvoctl";
constexpr auto kLookAgain = std::chrono::milliseconds(50);
constexpr auto kEndWait = std::chrono::seconds(10);
constexpr int kTmuxWaitMs = 10000;

}  // namespace

TerminalSession::TerminalSession(int rows) : socket_(folder_.filePath("tmux")), rows_(rows) {}

TerminalSession::~TerminalSession() {
    // Runs before the members are destroyed, so the socket's folder still exists when the client
    // connects.
    if (started_) tmux({"kill-server"});
}

std::string TerminalSession::tmux(const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable("tmux");
    if (program.isEmpty()) {
        ADD_FAILURE() << "tmux is not installed (scripts/setup-deps installs it)";
        return {};
    }
    QProcess process;
    process.start(program, QStringList{"-S", socket_, "-f", "/dev/null"} + arguments);
    // A nonzero exit code is no failure here: start() relies on that, taking empty output from
    // list-panes to mean there is no session.
    if (!process.waitForFinished(kTmuxWaitMs) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "tmux " << arguments.join(' ').toStdString() << " did not finish";
        return {};
    }
    return process.readAllStandardOutput().toStdString();
}

bool TerminalSession::start(const std::vector<std::string>& args) {
    // The pane stays once kalvoctl has ended, so its exit status can be read.
    QStringList command{"new-session", "-d", "-s", kSession, "-x", "120", "-y", QString::number(rows_),
                        QString::fromStdString(kStage + "/kalvoctl")};
    for (const std::string& arg : args) command << QString::fromStdString(arg);
    command << ";" << "set-option" << "-t" << kSession << "remain-on-exit" << "on";
    tmux(command);
    started_ = !tmux({"list-panes", "-t", kSession, "-F", "#{pane_pid}"}).empty();
    if (!started_) ADD_FAILURE() << "kalvoctl did not start in tmux";
    return started_;
}

std::string TerminalSession::screen() {
    return tmux({"capture-pane", "-p", "-t", kSession});
}

bool TerminalSession::waitFor(const std::string& text, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    std::string shown;
    while ((shown = screen()).find(text) == std::string::npos) {
        // The deadline is tested only after a look, so the screen is read at least once whatever
        // the limit.
        if (Clock::now() > end) {
            ADD_FAILURE() << "the screen did not show \"" << text << "\":\n" << shown;
            return false;
        }
        std::this_thread::sleep_for(kLookAgain);
    }
    return true;
}

void TerminalSession::type(const std::string& keys) {
    // With -l tmux sends the text literally, so a word such as "Enter" is typed and not taken as a
    // key name.
    tmux({"send-keys", "-t", kSession, "-l", QString::fromStdString(keys)});
}

int TerminalSession::finish() {
    const auto end = Clock::now() + kEndWait;
    for (;;) {
        const QString state = QString::fromStdString(
            tmux({"list-panes", "-t", kSession, "-F", "#{pane_dead} #{pane_dead_status}"}));
        const QStringList words = state.split(' ', Qt::SkipEmptyParts);
        // A pane that ended with status 0 reads "1 0" and a newline, which is trimmed off before
        // the conversion.
        if (words.size() == 2 && words[0] == "1") return words[1].trimmed().toInt();
        if (Clock::now() > end) return -1;
        std::this_thread::sleep_for(kLookAgain);
    }
}

}  // namespace kalvo::test
