#include "simulated_plc.h"

#include <thread>

#include "runtime/modbus/modbus_plc_memory.h"
#include "runtime/panel_runtime.h"
#include "runtime/run_program.h"
#include "runtime/virtual_plc.h"
#include "simulate_texts.h"
#include "tagmap/fill_in_order.h"

namespace kalvo::cli {
namespace {

namespace texts = simulate_texts;

// What a poll brings can put more on the display (a line register selects
// a message whose values are then wanted): a few polls settle any panel.
constexpr int kSettlingPolls = 3;

// Time is the script's own: a run is the same every time.
class VirtualSide final : public SimulatedPlc {
  public:
    explicit VirtualSide(const RunProgram& program) : memory_(program.points()) {}

    PlcMemory& memory() override { return memory_; }
    std::string label() const override { return texts::kVirtualPlc; }
    std::optional<std::string> set(PointId point, std::uint32_t raw) override {
        memory_.set(point, raw);
        return std::nullopt;
    }
    HeldValue held(PointId point) override { return {memory_.read(point), {}}; }
    void wait(PanelRuntime& panel, std::chrono::milliseconds time) override {
        panel.advance(time);
    }
    void settle(PanelRuntime&) override {}

  private:
    VirtualPlc memory_;
};

// A PLC that changes on its own and answers in its own time: waiting is
// wall time, and every look at it waits for the line.
class RealSide final : public SimulatedPlc {
  public:
    RealSide(const RunProgram& program, std::unique_ptr<ModbusPlcMemory> memory,
             std::string port)
        : program_(program), memory_(std::move(memory)), port_(std::move(port)) {}
    // What the panel or the script wrote goes out before the line closes.
    ~RealSide() override { memory_->awaitWrites(); }

    PlcMemory& memory() override { return *memory_; }
    std::string label() const override { return fillInOrder(texts::kRealPlc, {port_}); }
    std::optional<std::string> set(PointId point, std::uint32_t raw) override {
        if (!memory_->takesWrites(point)) {
            return fillInOrder(texts::kPlcTakesNoValue, {program_.pointName(point)});
        }
        memory_->setWord(point, raw);
        return std::nullopt;
    }
    HeldValue held(PointId point) override {
        const ModbusPlcMemory::Answer answer = memory_->readFromPlc(point);
        return {answer.raw, answer.fault};
    }
    void wait(PanelRuntime& panel, std::chrono::milliseconds time) override {
        std::this_thread::sleep_for(time);
        panel.advance(time);
    }
    void settle(PanelRuntime& panel) override {
        panel.refresh();
        for (int poll = 0; poll < kSettlingPolls; ++poll) {
            memory_->awaitPoll();
            if (!panel.refresh()) return;
        }
    }

  private:
    const RunProgram& program_;
    std::unique_ptr<ModbusPlcMemory> memory_;
    std::string port_;
};

}  // namespace

PlcOpening openSimulatedPlc(const RunProgram& program, const TVyProjectPlc& projectPlc,
                            const std::optional<std::string>& port) {
    if (!port) return {std::make_unique<VirtualSide>(program), {}};
    ModbusPlcMemory::Opening opening = ModbusPlcMemory::open(program.points(), projectPlc, *port);
    if (!opening.memory) return {nullptr, std::move(opening.error)};
    return {std::make_unique<RealSide>(program, std::move(opening.memory), *port), {}};
}

}  // namespace kalvo::cli
