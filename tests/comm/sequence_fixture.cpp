/*
 * Gives each test a private install folder, a port name of its own and, through connectPanel(), a
 * simulated panel registered under that name. run() then ties a job to that port and to the
 * recording observer and carries it out on the calling thread. The observer stores full states
 * under a lock, and its condensed views are worked out afterwards from a copy. Records are not
 * cleared between runs, so two jobs in one test leave one continuous history.
 */
#include "sequence_fixture.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <fstream>

#include "comm/link/port_registry.h"
#include "comm/transfer/project_helper.h"
#include "panelsim/sim_registration.h"

namespace kalvo::test {

void RecordingObserver::progress(const TVyJobState& state) {
    {
        std::lock_guard guard(lock_);
        progress_.push_back(state);
    }
    // Called after the lock is released, so the callback may itself call progressStates() or
    // errors() without deadlocking on the non-recursive mutex.
    if (onProgress) onProgress(state);
}

void RecordingObserver::error(const TVyJobState& state) {
    std::lock_guard guard(lock_);
    errors_.push_back(state.statusText);
}

std::vector<TVyJobState> RecordingObserver::progressStates() const {
    std::lock_guard guard(lock_);
    return progress_;
}

std::vector<std::string> RecordingObserver::errors() const {
    std::lock_guard guard(lock_);
    return errors_;
}

// Skips None and direct repeats, and None does not separate two equal stages: 3, None, 3, 5, 3
// gives 3, 5, 3.
std::vector<std::int32_t> RecordingObserver::stageChanges() const {
    std::vector<std::int32_t> stages;
    for (const TVyJobState& state : progressStates()) {
        if (state.stage != job_stage::None && (stages.empty() || stages.back() != state.stage)) {
            stages.push_back(state.stage);
        }
    }
    return stages;
}

std::vector<std::int32_t> RecordingObserver::percentages() const {
    std::vector<std::int32_t> values;
    for (const TVyJobState& state : progressStates()) values.push_back(state.percentage);
    return values;
}

std::vector<std::string> RecordingObserver::statusTexts() const {
    std::vector<std::string> texts;
    for (const TVyJobState& state : progressStates()) {
        // Only neighbouring repeats are dropped, and the first text is kept even when it is empty.
        if (texts.empty() || texts.back() != state.statusText) texts.push_back(state.statusText);
    }
    return texts;
}

TVySimConfig panelConfig(PANEL_TYPE model, const TestPlc& plc) {
    TVySimConfig config;
    config.identity.model = model;
    config.identity.plcMfgCode = plc.mfgCode;
    config.identity.plcModelCode = plc.modelCode;
    return config;
}

void SequenceTest::SetUp() {
    ASSERT_TRUE(installDir_.isValid());
    const QDir staged(QString::fromStdString(stageDir() + "/driver"));
    ASSERT_TRUE(QDir(installDir_.path()).mkpath("driver"));
    for (const QString& image : staged.entryList({"*.plx"}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(staged.filePath(image), installDir_.filePath("driver/" + image)));
    }
    projects_ = std::make_unique<TestProjects>(installDir());
    // The counter is shared by all tests in the process, so no two of them get the same port name;
    // the first is SEQUENCE1.
    static std::atomic<int> serial{0};
    port_ = "SEQUENCE" + std::to_string(++serial);
}

void SequenceTest::TearDown() {
    TVyPortRegistry::remove(port_);
}

// The returned reference is good until the next call replaces simulator_; hold the pointer from
// simulator() to keep a panel longer.
TVySimulator& SequenceTest::connectPanel(const TVySimConfig& config) {
    simulator_ = std::make_shared<TVySimulator>(config);
    sim_port::registerSimulator(port_, simulator_);
    return *simulator_;
}

void SequenceTest::writeDriverImage(const std::string& name, const std::string& text) {
    std::ofstream out(installDir() + "/driver/" + name + ".plx",
                      std::ios::binary | std::ios::trunc);
    out << text;
}

void SequenceTest::run(TVyCommJob& job) {
    job.setObserver(&observer_);
    job.setPortName(port_);
    TVyProjectHelper helper(job, ui(), clock_);
    helper.run();
}

std::unique_ptr<TVyProject> SequenceTest::writeAndReadBack(TVyProject& project) {
    TVyCommJob write(TVyJobMode::Write, &project);
    run(write);
    // EXPECT lets the read go ahead after a failed write, and the fatal ASSERT cannot be used in a
    // function that returns a value. Errors printed for the read include those of the write.
    EXPECT_TRUE(write.state().success) << ::testing::PrintToString(observer_.errors());
    auto scratch = projects().scratchProject();
    TVyCommJob read(TVyJobMode::Read, scratch.get());
    run(read);
    EXPECT_TRUE(read.state().success) << ::testing::PrintToString(observer_.errors());
    return scratch;
}

}  // namespace kalvo::test
