#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/panel_runtime.h"

namespace kalvo {
class TVyProject;
class UserInteraction;
class VirtualPlc;
}  // namespace kalvo

namespace kalvo::app {

// One test run as the window drives it: the project's panel running beside
// its PLC memory, and the clock that makes LEDs flash. It says what changed
// through its signals, so the widgets never poll.
class TestRunSession : public QObject {
    Q_OBJECT
  public:
    explicit TestRunSession(UserInteraction& ui, QObject* parent = nullptr);
    ~TestRunSession() override;

    // Runs the panel on `port` of `project` (the selected port's panel when
    // none). The PLC keeps the values of the points the new run shares with
    // the last one. False when the panel cannot run: error() says why.
    bool start(const TVyProject& project, std::optional<int> port);
    bool running() const { return runtime_ != nullptr; }
    const std::string& error() const { return error_; }

    // Only while running.
    const RunProgram& program() const { return runtime_->program(); }
    const PanelView& view() const { return runtime_->view(); }
    bool hasKey(PanelKey key) const { return running() && runtime_->hasKey(key); }

    // The operator's keys; press and release are separate (a Momentary key
    // is held in between).
    void press(PanelKey key);
    void release(PanelKey key);
    // Time passes. The session's own clock calls this while it runs.
    void advance(std::chrono::milliseconds elapsed);

    // The PLC side: a point's raw word (nothing while the PLC has not given
    // it), a value the user sets, the PLC's name and its fault text.
    std::optional<std::uint32_t> raw(PointId point) const;
    void setRaw(PointId point, std::uint32_t raw);
    std::string plcName() const;
    std::string fault() const;

  signals:
    // A new run began, or the run ended (error() says why).
    void started();
    // The display, an LED or a lamp changed.
    void viewChanged();
    // A value of the PLC changed (the user, the panel or the PLC itself).
    void valuesChanged();
    // The panel wrote `point` (an entered value, the button word).
    void panelWrote(PointId point);
    void beeped();

  private:
    // What the last step changed, as signals.
    void report();
    void tick();

    UserInteraction& ui_;
    std::unique_ptr<VirtualPlc> memory_;
    std::unique_ptr<PanelRuntime> runtime_;
    std::string error_;
    PanelView shown_;
    std::uint64_t generation_ = 0;
    std::uint64_t writes_ = 0;
    std::uint64_t beeps_ = 0;
    QTimer clock_;
    QElapsedTimer sinceTick_;
};

}  // namespace kalvo::app
