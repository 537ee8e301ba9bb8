#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "comm/transfer/comm_job.h"
#include "comm/transfer/job_clock.h"
#include "panelsim/sim_config.h"
#include "panelsim/simulator.h"
#include "sequence_projects.h"

namespace kalvo::test {

// Everything a job told its observer, in order.
class RecordingObserver : public TVyCommObserver {
  public:
    void progress(const TVyJobState& state) override;
    void error(const TVyJobState& state) override;

    std::vector<TVyJobState> progressStates() const;
    std::vector<std::string> errors() const;
    // Stages in the order they were first announced after another one.
    std::vector<std::int32_t> stageChanges() const;
    std::vector<std::int32_t> percentages() const;
    std::vector<std::string> statusTexts() const;

    // Runs on every progress notification (on the worker thread).
    std::function<void(const TVyJobState&)> onProgress;

  private:
    mutable std::mutex lock_;
    std::vector<TVyJobState> progress_;
    std::vector<std::string> errors_;
};

// Records the waits instead of sleeping.
class RecordingClock : public TVyJobClock {
  public:
    void wait(std::chrono::milliseconds duration) override { waits.push_back(duration.count()); }
    std::vector<long long> waits;
};

// Identity of a simulated panel of `model` with the driver of `plc`.
TVySimConfig panelConfig(PANEL_TYPE model, const TestPlc& plc);

// A private install folder (holding copies of the staged driver images),
// projects on the staged plug-ins and a simulated panel per test under a
// port name of its own.
class SequenceTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new simulated panel behind port(); the previous one is unplugged.
    TVySimulator& connectPanel(const TVySimConfig& config);
    TVySimulator& panel() { return *simulator_; }
    const std::shared_ptr<TVySimulator>& simulator() const { return simulator_; }
    const std::string& port() const { return port_; }
    std::string installDir() const { return installDir_.path().toStdString(); }
    // Replaces the staged image `name` in the private install folder.
    void writeDriverImage(const std::string& name, const std::string& text);

    // Runs `job` on the calling thread against port().
    void run(TVyCommJob& job);
    // A write of `project`, then a read into a scratch project; the scratch
    // project is returned after both succeeded.
    std::unique_ptr<TVyProject> writeAndReadBack(TVyProject& project);

    ScriptedInteraction& ui() { return projects_->ui(); }
    TestProjects& projects() { return *projects_; }

    RecordingObserver observer_;
    RecordingClock clock_;

  private:
    QTemporaryDir installDir_;
    std::unique_ptr<TestProjects> projects_;
    std::shared_ptr<TVySimulator> simulator_;
    std::string port_;
};

}  // namespace kalvo::test
