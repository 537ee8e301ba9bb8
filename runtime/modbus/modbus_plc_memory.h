#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/modbus/line_settings.h"
#include "runtime/modbus/modbus_line.h"
#include "runtime/modbus/read_plan.h"
#include "runtime/plc_memory.h"

namespace kalvo {

struct TVyProjectPlc;

// A real PLC as a test run's memory: a Modbus RTU master on the project's
// serial settings. A thread of its own polls the points the panel wants, no
// sooner after the start of one poll than the Poll Time setting allows, and
// carries out the panel's writes as they come; read() answers from what the
// last poll brought and never waits for the line.
//
// 32-bit values (kinds 2 and 3) are two registers, the low word in the lower
// register. A button word in a register is written by read-modify-write:
// only the bits the panel changed are put into the word the PLC holds.
//
// A caller that must know what the PLC holds at a given moment (a script's
// expectation) waits for the line through readFromPlc(), awaitWrites() and
// awaitPoll(); each wait is bounded by the time-out of the requests ahead.
class ModbusPlcMemory final : public PlcMemory {
  public:
    struct Opening {
        std::unique_ptr<ModbusPlcMemory> memory;
        // Without a memory: why (the PLC speaks no Modbus, or the port-open message).
        std::string error;
    };
    // Starts polling `port` for the project's PLC; `points` are the run's.
    static Opening open(std::vector<PlcPoint> points, const TVyProjectPlc& plc,
                        const std::string& port);
    // Stops the thread at once, even in the middle of a request.
    ~ModbusPlcMemory() override;

    std::optional<std::uint32_t> read(PointId point) const override;
    // Writes to an input register or discrete input are dropped: the PLC
    // does not take them.
    void write(PointId point, std::uint32_t raw) override;
    void setWanted(const std::vector<PointId>& points) override;
    // "PLC not responding" or the name of the Modbus exception the last poll,
    // write or read on demand met; empty once a poll went through without
    // either.
    std::string fault() const override;
    std::uint64_t generation() const override;

    // Whether the PLC takes a word at the point (not an input, and a place
    // on the wire at all).
    bool takesWrites(PointId point) const;
    // The whole word, as the PLC's own side would change it: no
    // read-modify-write, even for the button word. Dropped where
    // takesWrites() is false.
    void setWord(PointId point, std::uint32_t raw);

    // What the PLC holds at a point: one read request, made after the
    // writes queued so far. Without a word, the fault that kept it (empty for
    // a point the PLC has no place for).
    struct Answer {
        std::optional<std::uint32_t> raw;
        std::string fault;
    };
    Answer readFromPlc(PointId point);
    // Returns once the writes queued so far have gone over the line, taken
    // or not.
    void awaitWrites();
    // Returns once, after those writes, a whole poll of the wanted points
    // begun after the call has ended, answered or not; at once after the
    // writes while nothing is wanted.
    void awaitPoll();

  private:
    struct PendingWrite {
        PointId point;
        std::uint32_t raw;
        std::uint32_t changed;  // the bits to put into the PLC's word
        std::uint64_t serial;   // the point's write count once this one was made
    };
    // A read on demand; its caller waits until it is answered.
    struct PendingRead {
        PointId point;
        Answer answer;
        bool answered = false;
    };

    ModbusPlcMemory(std::vector<std::optional<ModbusSpan>> spans, std::vector<bool> readModifyWrite,
                    const ModbusLineSettings& settings, std::unique_ptr<ModbusLine> line);
    void run();
    bool hasWork() const;
    std::vector<PlannedRead> planWanted() const;
    void queueWrite(PointId point, std::uint32_t raw, bool wholeWord);
    void carryOut(const PendingWrite& write, std::unique_lock<std::mutex>& lock);
    void answer(PendingRead& read, std::unique_lock<std::mutex>& lock);
    ModbusOutcome putOnLine(const ModbusSpan& span, const PendingWrite& write,
                            std::uint32_t& written);
    ModbusOutcome pollOne(const PlannedRead& read, std::unique_lock<std::mutex>& lock);
    void setValue(PointId point, std::uint32_t value);
    void setFault(const std::string& text);

    // Fixed from the start.
    const std::vector<std::optional<ModbusSpan>> spans_;
    const std::vector<bool> readModifyWrite_;
    const ModbusLineSettings settings_;
    // Used by the poll thread alone, interrupt() aside.
    const std::unique_ptr<ModbusLine> line_;

    mutable std::mutex mutex_;
    // The poll thread waits on wake_ for work; callers wait on done_ for
    // reads answered, writes carried out and polls ended.
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::optional<std::uint32_t>> values_;
    // Counts the panel's writes per point, so a poll that read a point
    // before the panel wrote it does not put the old value back.
    std::vector<std::uint64_t> writesTo_;
    std::vector<PointId> wanted_;
    bool wantedChanged_ = false;
    std::deque<PendingWrite> writes_;
    std::deque<PendingRead*> reads_;
    std::uint64_t writesQueued_ = 0;
    std::uint64_t writesCarriedOut_ = 0;
    std::uint64_t pollsStarted_ = 0;
    std::uint64_t pollsEnded_ = 0;
    std::string fault_;
    bool stop_ = false;
    std::atomic<std::uint64_t> generation_{0};
    std::thread thread_;
};

}  // namespace kalvo
