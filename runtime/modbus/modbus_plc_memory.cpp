/*
 * Keeps a copy of the PLC's points current over one Modbus line, with a thread that carries out
 * the requests. Callers use the copy under mutex_ and leave work behind: writes, reads on demand
 * and the points to poll. run() takes the work up, releases the mutex while a request is on the
 * line and stores results through setValue() and setFault(). wake_ tells the thread of new work;
 * done_ tells waiting callers that something has finished. Write counts per point keep an answer
 * asked for before a write from replacing the written value.
 */
#include "runtime/modbus/modbus_plc_memory.h"

#include <algorithm>
#include <chrono>

#include "model/project_plc.h"
#include "runtime/modbus/modbus_dialect.h"
#include "runtime/modbus/modbus_texts.h"
#include "runtime/runtime_texts.h"

namespace kalvo {
namespace {

using Clock = std::chrono::steady_clock;

// Known by the use the run's point table gives it.
bool isButtonWord(const PlcPoint& point) {
    return std::find(point.uses.begin(), point.uses.end(), runtime_texts::kUseButtonWord) !=
           point.uses.end();
}

// An exception code missing from the name table gets the same text as a PLC that does not answer.
std::string faultText(const ModbusOutcome& outcome) {
    if (outcome.kind == ModbusOutcome::Kind::Exception) {
        for (const auto& name : modbus_texts::kExceptionNames) {
            if (name.code == outcome.exceptionCode) return name.text;
        }
    }
    return modbus_texts::kPlcNotResponding;
}

}  // namespace

ModbusPlcMemory::Opening ModbusPlcMemory::open(std::vector<PlcPoint> points,
                                               const TVyProjectPlc& plc, const std::string& port) {
    const std::optional<ModbusDialect> dialect = modbusDialectOf(plc);
    // Checked before the port is touched, so a project of another kind never opens it.
    if (!dialect) return {nullptr, notModbusText(plc)};
    const ModbusLineSettings settings = lineSettingsFrom(plc.attributes);

    std::vector<std::optional<ModbusSpan>> spans;
    std::vector<bool> readModifyWrite;
    for (const PlcPoint& point : points) {
        // Both vectors get one entry per point, in order, because a PointId indexes them directly;
        // a point without a span keeps an empty entry.
        spans.push_back(modbusSpanOf(*dialect, point, settings.slave));
        readModifyWrite.push_back(isButtonWord(point) && spans.back() &&
                                  spans.back()->table == ModbusTable::HoldingRegisters);
    }
    std::string error;
    std::unique_ptr<ModbusLine> line = ModbusLine::open(port, settings, error);
    if (!line) return {nullptr, error};
    return {std::unique_ptr<ModbusPlcMemory>(new ModbusPlcMemory(
                std::move(spans), std::move(readModifyWrite), settings, std::move(line))),
            {}};
}

ModbusPlcMemory::ModbusPlcMemory(std::vector<std::optional<ModbusSpan>> spans,
                                 std::vector<bool> readModifyWrite,
                                 const ModbusLineSettings& settings,
                                 std::unique_ptr<ModbusLine> line)
    : spans_(std::move(spans)),
      readModifyWrite_(std::move(readModifyWrite)),
      settings_(settings),
      line_(std::move(line)),
      values_(spans_.size()),
      writesTo_(spans_.size(), 0) {
    // Started in the body, once the members are initialised, because run() uses them straight
    // away.
    thread_ = std::thread([this] { run(); });
}

ModbusPlcMemory::~ModbusPlcMemory() {
    {
        // stop_ changes under the mutex so that a thread between testing its condition and falling
        // asleep cannot miss it. interrupt() then ends a request already on the line, which join()
        // would otherwise wait out. Writes still queued are not sent.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    done_.notify_all();
    line_->interrupt();
    thread_.join();
}

std::optional<std::uint32_t> ModbusPlcMemory::read(PointId point) const {
    std::lock_guard lock(mutex_);
    // Nothing comes back both for an unknown point and for one that has no value yet.
    return point < values_.size() ? values_[point] : std::nullopt;
}

void ModbusPlcMemory::write(PointId point, std::uint32_t raw) {
    queueWrite(point, raw, false);
}

// Takes no lock, since queueWrite() calls it with the mutex already held; it looks only at the
// spans, which stay as the constructor set them.
bool ModbusPlcMemory::takesWrites(PointId point) const {
    return point < spans_.size() && spans_[point] && spans_[point]->writable();
}

void ModbusPlcMemory::setWord(PointId point, std::uint32_t raw) {
    queueWrite(point, raw, true);
}

// Queues a write and shows its value to readers at once, before the PLC has it. For a button word
// only the bits that differ count as changed: with 0x5 known and 0x6 written, changed is 0x3, and
// the other bits are left to the PLC. setWord() asks for the whole word instead, and other points
// are sent whole even when the value is the same.
void ModbusPlcMemory::queueWrite(PointId point, std::uint32_t raw, bool wholeWord) {
    std::lock_guard lock(mutex_);
    if (!takesWrites(point)) return;
    const std::uint32_t mask = spanMask(*spans_[point]);
    raw &= mask;
    const std::optional<std::uint32_t> known = values_[point];
    std::uint32_t changed = mask;
    if (readModifyWrite_[point] && !wholeWord) {
        // Before the first poll only the bits the panel sets are known to be its.
        changed = known ? (raw ^ *known) : raw;
        if (changed == 0) return;
    }
    // The point's new count is also the serial of this write, by which carryOut() later sees
    // whether it is still the newest.
    ++writesTo_[point];
    ++writesQueued_;
    writes_.push_back({point, raw, changed, writesTo_[point]});
    setValue(point, known ? ((*known & ~changed) | (raw & changed)) : raw);
    wake_.notify_all();
}

ModbusPlcMemory::Answer ModbusPlcMemory::readFromPlc(PointId point) {
    std::unique_lock lock(mutex_);
    if (point >= spans_.size() || !spans_[point]) return {};
    // Lives on the caller's stack while the queue holds its address, so the wait must last until
    // it is answered; returning sooner would leave the thread a dangling pointer.
    PendingRead read{point, {}, false};
    reads_.push_back(&read);
    wake_.notify_all();
    done_.wait(lock, [&read] { return read.answered; });
    return read.answer;
}

void ModbusPlcMemory::awaitWrites() {
    std::unique_lock lock(mutex_);
    // Counting up to this mark leaves out writes queued later, so a steady stream of them cannot
    // prolong the wait. Failed writes count as carried out too.
    const std::uint64_t queued = writesQueued_;
    done_.wait(lock, [this, queued] { return stop_ || writesCarriedOut_ >= queued; });
}

// A poll starts only while no write waits, so the first poll begun after
// the call comes after the writes queued before it.
void ModbusPlcMemory::awaitPoll() {
    std::unique_lock lock(mutex_);
    const std::uint64_t queued = writesQueued_;
    const std::uint64_t started = pollsStarted_;
    const bool polling = !wanted_.empty();
    // A poll already under way does not count: if the third is running, started is 3 and the wait
    // needs a fourth to end. With no wanted points there is no poll to wait for, and the writes
    // alone decide.
    done_.wait(lock, [this, queued, started, polling] {
        return stop_ || (writesCarriedOut_ >= queued && (!polling || pollsEnded_ > started));
    });
}

void ModbusPlcMemory::setWanted(const std::vector<PointId>& points) {
    std::vector<PointId> wanted;
    for (PointId point : points) {
        // planWanted() dereferences the span of each wanted point without a check, so points
        // without one must be dropped here.
        if (point < spans_.size() && spans_[point]) wanted.push_back(point);
    }
    // Sorting lets unique() find the duplicates and makes the same points in another order compare
    // equal, which spares a new plan.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::lock_guard lock(mutex_);
    if (wanted == wanted_) return;
    wanted_ = std::move(wanted);
    wantedChanged_ = true;
    wake_.notify_all();
}

std::string ModbusPlcMemory::fault() const {
    std::lock_guard lock(mutex_);
    return fault_;
}

std::uint64_t ModbusPlcMemory::generation() const {
    return generation_.load();
}

// Needs the mutex held. It serves as the condition of both waits in run(), so a new kind of work
// has to be added here or the thread sleeps through it.
bool ModbusPlcMemory::hasWork() const {
    return stop_ || !writes_.empty() || !reads_.empty() || wantedChanged_;
}

std::vector<PlannedRead> ModbusPlcMemory::planWanted() const {
    std::vector<std::pair<PointId, ModbusSpan>> wanted;
    for (PointId point : wanted_) wanted.emplace_back(point, *spans_[point]);
    return planReads(std::move(wanted), settings_.registersPerRequest, settings_.bitsPerRequest);
}

// Writes go first, as soon as they come, even between two reads of a poll,
// then reads on demand; a poll starts when the wanted points are known and
// its time has come.
void ModbusPlcMemory::run() {
    std::vector<PlannedRead> plan;
    std::size_t next = 0;  // the next read of the poll under way
    std::string pollFault;
    Clock::time_point nextPoll = Clock::now();
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (!writes_.empty()) {
            const PendingWrite write = writes_.front();
            writes_.pop_front();
            carryOut(write, lock);
            // Counted whether or not the write succeeded; otherwise awaitWrites() would hang on a
            // failed one.
            ++writesCarriedOut_;
            done_.notify_all();
            continue;
        }
        if (!reads_.empty()) {
            PendingRead& read = *reads_.front();
            reads_.pop_front();
            answer(read, lock);
            done_.notify_all();
            continue;
        }
        // One read per turn of the loop, so that waiting writes and reads on demand get in
        // between.
        if (next < plan.size()) {
            const ModbusOutcome outcome = pollOne(plan[next++], lock);
            if (!outcome.done()) {
                // The first exception of a poll keeps its text, but a missing answer replaces it,
                // as it also ends the poll.
                if (pollFault.empty() || outcome.kind == ModbusOutcome::Kind::NoAnswer) {
                    pollFault = faultText(outcome);
                }
                setFault(pollFault);
                // A PLC that does not answer one request will not answer the
                // next ones either: try again at the next poll.
                if (outcome.kind == ModbusOutcome::Kind::NoAnswer) next = plan.size();
            }
            if (next == plan.size()) {
                // After a poll without faults the text is empty, which clears an older fault,
                // including one left by a write or a read on demand.
                setFault(pollFault);
                ++pollsEnded_;
                done_.notify_all();
            }
            continue;
        }
        if (wantedChanged_) {
            plan = planWanted();
            // Marks the new plan as not begun; its first read waits until a poll is started below.
            // A change of wanted points during a poll comes here only after that poll has ended.
            next = plan.size();
            wantedChanged_ = false;
        }
        if (plan.empty()) {
            wake_.wait(lock, [this] { return hasWork(); });
            continue;
        }
        if (Clock::now() < nextPoll) {
            wake_.wait_until(lock, nextPoll, [this] { return hasWork(); });
            continue;
        }
        // Measured from the start: with a poll time of 1000 ms, a poll that took 300 ms is
        // followed by 700 ms of waiting. One that took longer is followed at once by the next.
        nextPoll = Clock::now() + settings_.pollTime;
        next = 0;
        ++pollsStarted_;
        pollFault.clear();
    }
    // Stopped: nobody is left waiting for a read.
    for (PendingRead* read : reads_) {
        read->answer.fault = modbus_texts::kPlcNotResponding;
        read->answered = true;
    }
    reads_.clear();
    done_.notify_all();
}

ModbusOutcome ModbusPlcMemory::pollOne(const PlannedRead& read,
                                       std::unique_lock<std::mutex>& lock) {
    // The counts are noted before the mutex is released, because callers may queue writes while
    // the request is on the line.
    std::vector<std::uint64_t> writesBefore;
    for (PointId point : read.points) writesBefore.push_back(writesTo_[point]);
    lock.unlock();
    std::vector<std::uint16_t> wire;
    const ModbusOutcome outcome = line_->read(read.span, wire);
    lock.lock();
    if (!outcome.done()) return outcome;
    for (std::size_t i = 0; i < read.points.size(); ++i) {
        const PointId point = read.points[i];
        // The PLC may have been read before that write reached it, so the newer value stays and a
        // later poll brings the PLC's.
        if (writesTo_[point] != writesBefore[i]) continue;
        const ModbusSpan& span = *spans_[point];
        // One request covers several points, so each is found by its distance from the request's
        // start: a point at 104 in a read from 100 begins at wire[4].
        setValue(point, wordFromWire(span, wire.data() + (span.start - read.span.start)));
    }
    return outcome;
}

void ModbusPlcMemory::answer(PendingRead& read, std::unique_lock<std::mutex>& lock) {
    const ModbusSpan span = *spans_[read.point];
    const std::uint64_t writesBefore = writesTo_[read.point];
    lock.unlock();
    std::vector<std::uint16_t> wire;
    const ModbusOutcome outcome = line_->read(span, wire);
    lock.lock();
    // Set before the answer is filled in, which works because the waiting caller cannot go on
    // until the mutex is released; from then on read may no longer exist.
    read.answered = true;
    if (!outcome.done()) {
        read.answer.fault = faultText(outcome);
        setFault(read.answer.fault);
        return;
    }
    read.answer.raw = wordFromWire(span, wire.data());
    // A poll's value too, unless the panel has written the point since.
    if (writesTo_[read.point] == writesBefore) setValue(read.point, *read.answer.raw);
}

void ModbusPlcMemory::carryOut(const PendingWrite& write, std::unique_lock<std::mutex>& lock) {
    const ModbusSpan span = *spans_[write.point];
    std::uint32_t written = values_[write.point].value_or(write.raw);
    lock.unlock();
    const ModbusOutcome outcome = putOnLine(span, write, written);
    lock.lock();
    if (!outcome.done()) {
        // The value shown since queueWrite() stays in place until a later read replaces it.
        setFault(faultText(outcome));
        return;
    }
    // A later write to the point has put its own value in already.
    if (writesTo_[write.point] == write.serial) setValue(write.point, written);
}

// Registers take the whole word, or with a read-modify-write the changed bits
// put into the word read just before; coils take the changed bits alone.
ModbusOutcome ModbusPlcMemory::putOnLine(const ModbusSpan& span, const PendingWrite& write,
                                         std::uint32_t& written) {
    std::vector<std::uint16_t> wire(span.count, 0);
    const bool whole = write.changed == spanMask(span);
    if (span.table == ModbusTable::HoldingRegisters) {
        std::uint32_t word = write.raw;
        if (!whole) {
            const ModbusOutcome outcome = line_->read(span, wire);
            if (!outcome.done()) return outcome;
            // With 0x00F0 in the PLC, changed 0x3 and raw 0x2, the word sent is 0x00F2.
            word = (wordFromWire(span, wire.data()) & ~write.changed) | (write.raw & write.changed);
        }
        wordToWire(span, word, wire.data());
        // Hands the merged word back, so that the copy also takes over the bits the PLC had
        // changed.
        written = word;
        return line_->write(span, wire);
    }
    if (whole) {
        wordToWire(span, write.raw, wire.data());
        written = write.raw;
        return line_->write(span, wire);
    }
    for (int bit = 0; bit < span.count; ++bit) {
        if ((write.changed >> bit & 1U) == 0) continue;
        const ModbusOutcome outcome = line_->writeCoil(
            span.slave, static_cast<std::uint16_t>(span.start + bit), (write.raw >> bit & 1U) != 0);
        if (!outcome.done()) return outcome;
    }
    return {};
}

// Needs the mutex held. The generation moves only on a real change, so callers can compare it to
// see whether anything is new; a first value counts as one even when it is 0.
void ModbusPlcMemory::setValue(PointId point, std::uint32_t value) {
    if (values_[point] == value) return;
    values_[point] = value;
    ++generation_;
}

void ModbusPlcMemory::setFault(const std::string& text) {
    if (fault_ == text) return;
    fault_ = text;
    ++generation_;
}

}  // namespace kalvo
