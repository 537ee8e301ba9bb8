#pragma once

#include <QTemporaryDir>
#include <QStringList>
#include <chrono>
#include <string>
#include <vector>

namespace kalvo::test {

// The staged kalvoctl on a terminal of its own, as a user runs it: a tmux
// session (a private server, 120 characters wide, 60 rows unless told),
// whose screen is read as tmux shows it, with keys typed into it.
class TerminalSession {
  public:
    explicit TerminalSession(int rows = 60);
    // Ends the session and its tmux server.
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Starts kalvoctl with `args`; false (and a test failure) when it did not.
    bool start(const std::vector<std::string>& args);
    // What the terminal shows now, one line per row.
    std::string screen();
    // Whether the screen shows `text` within `limit`.
    bool waitFor(const std::string& text,
                 std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Types the characters as they are ("\r" is the Enter key).
    void type(const std::string& keys);
    // Waits for kalvoctl to end: its exit status, -1 when it did not end.
    int finish();

  private:
    // Runs tmux on this session's server; its standard output.
    std::string tmux(const QStringList& arguments);

    QTemporaryDir folder_;
    QString socket_;
    int rows_;
    bool started_ = false;
};

}  // namespace kalvo::test
