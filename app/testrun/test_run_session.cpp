#include "app/testrun/test_run_session.h"

#include "app/testrun/test_run_texts.h"
#include "model/project.h"
#include "runtime/modbus/modbus_plc_memory.h"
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
    // The runtime reads the memory until it goes. A real PLC's thread stops
    // at once, even in the middle of a request: closing never waits for the
    // line.
    runtime_.reset();
}

bool TestRunSession::start(const TVyProject& project, std::optional<int> port) {
    RunProgram::Made made = RunProgram::make(project, port, ui_);
    runtime_.reset();
    // The port is free before it opens again for the new run.
    realPlc_.reset();
    if (!made.program) {
        // The virtual table stays, so its values come back once the panel
        // runs again.
        error_ = made.error;
        clock_.stop();
        emit started();
        return false;
    }
    // The one place a run's PLC memory is made. A real PLC's poll thread
    // fills it on its own; the clock below brings its news to the panel.
    std::string refusal;
    if (plcPort_) {
        ModbusPlcMemory::Opening opening =
            ModbusPlcMemory::open(made.program->points(), project.plc(), *plcPort_);
        realPlc_ = std::move(opening.memory);
        if (!realPlc_) {
            refusal = std::move(opening.error);
            plcPort_.reset();
        }
    }
    if (!realPlc_) {
        // Values carry over from virtual PLC to virtual PLC only: what a real
        // one held is its own.
        auto memory = std::make_unique<VirtualPlc>(made.program->points());
        if (virtualPlc_) memory->carryOver(*virtualPlc_);
        virtualPlc_ = std::move(memory);
    }
    runtime_ = std::make_unique<PanelRuntime>(made.program, memory());
    error_.clear();
    shown_ = runtime_->view();
    generation_ = memory().generation();
    writes_ = runtime_->writeCount();
    beeps_ = runtime_->beeps();
    sinceTick_.start();
    clock_.start();
    emit started();
    if (!refusal.empty()) emit plcRefused(QString::fromStdString(refusal));
    return true;
}

PlcMemory& TestRunSession::memory() const {
    if (realPlc_) return *realPlc_;
    return *virtualPlc_;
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
    return memory().read(point);
}

void TestRunSession::setRaw(PointId point, std::uint32_t raw) {
    if (!running()) return;
    // The user stands in for the PLC's own side: the whole word, as it
    // reads in the table, even for the button word.
    if (realPlc_) {
        realPlc_->setWord(point, raw);
    } else {
        virtualPlc_->set(point, raw);
    }
    runtime_->refresh();
    report();
}

void TestRunSession::setBit(PointId point, int bit, bool on) {
    if (!running()) return;
    const std::uint32_t mask = 1u << bit;
    const std::uint32_t before = memory().read(point).value_or(0);
    const std::uint32_t after = on ? before | mask : before & ~mask;
    if (realPlc_) {
        // As a key press goes out: a button word the PLC shares with bits of
        // its own (and which the poll may never have read) gets this bit
        // alone.
        realPlc_->write(point, after);
    } else {
        virtualPlc_->set(point, after);
    }
    runtime_->refresh();
    report();
}

bool TestRunSession::takesValues(PointId point) const {
    return running() && (!realPlc_ || realPlc_->takesWrites(point));
}

std::string TestRunSession::plcName() const {
    return realPlc_ ? *plcPort_ : std::string(test_run_texts::kVirtualPlc);
}

std::string TestRunSession::fault() const {
    return running() ? memory().fault() : std::string();
}

void TestRunSession::report() {
    // Writes first: the table highlights the row before it shows the value.
    if (runtime_->writeCount() != writes_) {
        writes_ = runtime_->writeCount();
        if (const auto point = runtime_->lastWritten()) emit panelWrote(*point);
    }
    if (memory().generation() != generation_) {
        generation_ = memory().generation();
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
