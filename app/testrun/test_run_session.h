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
class ModbusPlcMemory;
class TVyProject;
class UserInteraction;
class VirtualPlc;
}  // namespace kalvo

namespace kalvo::app {

// One test run as the window drives it: the project's panel running beside
// its PLC memory (the virtual table, or a real PLC over Modbus RTU on a
// serial port), and the clock that makes LEDs flash and brings in what a
// real PLC's poll thread read. It says what changed through its signals, so
// the widgets never poll.
class TestRunSession : public QObject {
    Q_OBJECT
  public:
    explicit TestRunSession(UserInteraction& ui, QObject* parent = nullptr);
    ~TestRunSession() override;

    // Runs the panel on `port` of `project` (the selected port's panel when
    // none), beside the PLC choosePlc() named. A virtual PLC keeps the values
    // of the points the new run shares with the last virtual one. A real PLC
    // that cannot be used (the project's PLC speaks no Modbus, the port does
    // not open) gives way to the virtual one, and plcRefused() says why.
    // False when the panel cannot run: error() says why.
    bool start(const TVyProject& project, std::optional<int> port);
    // The PLC the next start() runs beside: a serial port's device name, or
    // none for the virtual PLC.
    void choosePlc(std::optional<std::string> port) { plcPort_ = std::move(port); }
    const std::optional<std::string>& plcPort() const { return plcPort_; }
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
    // it), a value the user sets (a real PLC is written the whole word), one
    // bit the user sets or clears (in a real PLC's button word only that bit
    // changes, whatever else the PLC keeps there), whether the PLC takes a
    // value there (not an input of a real PLC), the PLC's name and its fault
    // text.
    std::optional<std::uint32_t> raw(PointId point) const;
    void setRaw(PointId point, std::uint32_t raw);
    void setBit(PointId point, int bit, bool on);
    bool takesValues(PointId point) const;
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
    // The chosen real PLC could not be used: the text to show. The run goes
    // on beside the virtual PLC.
    void plcRefused(const QString& text);

  private:
    PlcMemory& memory() const;
    // What the last step changed, as signals.
    void report();
    void tick();

    UserInteraction& ui_;
    std::optional<std::string> plcPort_;
    // The last virtual table stays while a real PLC runs, so its values come
    // back when the run returns to it.
    std::unique_ptr<VirtualPlc> virtualPlc_;
    std::unique_ptr<ModbusPlcMemory> realPlc_;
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
