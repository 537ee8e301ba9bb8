#include "app/testrun/test_run_session.h"

#include "app/testrun/test_run_texts.h"
#include "model/project.h"
#include "runtime/virtual_plc.h"

namespace kalvo::app {
namespace {

// Fast enough for a 0.5 s flash to look even, slow enough to cost nothing.
constexpr int kClockMilliseconds = 40;

}  // namespace

TestRunSession::TestRunSession(UserInteraction& ui, QObject* parent) : QObject(parent), ui_(ui) {
    clock_.setInterval(kClockMilliseconds);
    connect(&clock_, &QTimer::timeout, this, &TestRunSession::tick);
}

TestRunSession::~TestRunSession() {
    // The runtime reads the memory until it goes.
    runtime_.reset();
}

bool TestRunSession::start(const TVyProject& project, std::optional<int> port) {
    RunProgram::Made made = RunProgram::make(project, port, ui_);
    runtime_.reset();
    if (!made.program) {
        // The memory stays, so the values come back once the panel runs again.
        error_ = made.error;
        clock_.stop();
        emit started();
        return false;
    }
    // The one place a run's PLC memory is made: the virtual table. A real PLC
    // on a serial port is chosen here once the Modbus link exists.
    auto memory = std::make_unique<VirtualPlc>(made.program->points());
    if (memory_) memory->carryOver(*memory_);
    memory_ = std::move(memory);
    runtime_ = std::make_unique<PanelRuntime>(made.program, *memory_);
    error_.clear();
    shown_ = runtime_->view();
    generation_ = memory_->generation();
    writes_ = runtime_->writeCount();
    beeps_ = runtime_->beeps();
    sinceTick_.start();
    clock_.start();
    emit started();
    return true;
}

void TestRunSession::press(PanelKey key) {
    if (!running()) return;
    runtime_->press(key);
    report();
}

void TestRunSession::release(PanelKey key) {
    if (!running()) return;
    runtime_->release(key);
    report();
}

void TestRunSession::advance(std::chrono::milliseconds elapsed) {
    if (!running()) return;
    runtime_->advance(elapsed);
    report();
}

void TestRunSession::tick() {
    // The panel looks at the PLC again too: one that fills itself elsewhere
    // has moved on meanwhile.
    advance(std::chrono::milliseconds(sinceTick_.restart()));
}

std::optional<std::uint32_t> TestRunSession::raw(PointId point) const {
    if (!running()) return std::nullopt;
    return memory_->read(point);
}

void TestRunSession::setRaw(PointId point, std::uint32_t raw) {
    if (!running()) return;
    memory_->set(point, raw);
    runtime_->refresh();
    report();
}

std::string TestRunSession::plcName() const {
    return test_run_texts::kVirtualPlc;
}

std::string TestRunSession::fault() const {
    return memory_ ? memory_->fault() : std::string();
}

void TestRunSession::report() {
    // Writes first: the table highlights the row before it shows the value.
    if (runtime_->writeCount() != writes_) {
        writes_ = runtime_->writeCount();
        if (const auto point = runtime_->lastWritten()) emit panelWrote(*point);
    }
    if (memory_->generation() != generation_) {
        generation_ = memory_->generation();
        emit valuesChanged();
    }
    if (runtime_->beeps() != beeps_) {
        beeps_ = runtime_->beeps();
        emit beeped();
    }
    if (!(runtime_->view() == shown_)) {
        shown_ = runtime_->view();
        emit viewChanged();
    }
}

}  // namespace kalvo::app
