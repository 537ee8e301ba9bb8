#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../comm/sequence_projects.h"

namespace kalvo::test {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// kalvoctl against kalvo-panelsim over a real pseudo-terminal, both started
// as processes from the test; kalvoctl runs in a folder of its own (where
// "Write.txt" and "Read.txt" land) at 38400 baud, the panel answering at
// once.
class EndToEnd : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts kalvo-panelsim with `arguments`; its device path is the port.
    // Each call starts one more panel; device() is the first one's.
    void startPanel(const QStringList& arguments);
    const std::string& device() const { return devices_.front(); }
    const std::vector<std::string>& devices() const { return devices_; }

    // Runs kalvoctl with `arguments` after the global options and waits for
    // it; `started` runs once it is under way.
    Outcome kalvoctl(const std::vector<std::string>& arguments,
                     const std::function<void(qint64 pid)>& started = {});
    // The install folder kalvoctl is given (the staged one unless changed).
    void setInstallDir(const std::string& folder) { installDir_ = folder; }

    // Saves `project` as `name` in the work folder; returns its path.
    std::string save(const TVyProject& project, const std::string& name);
    std::string path(const std::string& name) const;
    std::vector<std::string> lines(const std::string& name) const;

    TestProjects& projects() { return *projects_; }

  private:
    QTemporaryDir work_;
    std::vector<std::unique_ptr<QProcess>> panels_;
    std::vector<std::string> devices_;
    std::string installDir_;
    std::unique_ptr<TestProjects> projects_;
};

// How often `needle` occurs in `lines` joined by blanks: a frame the trace
// broke after its 40th byte is found whole.
std::size_t occurrences(const std::vector<std::string>& lines, const std::string& needle);

}  // namespace kalvo::test
