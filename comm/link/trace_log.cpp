/*
 * Writes link traffic as hex text, to the program's shared trace or, while a ThreadScope lives, to
 * one owned by the calling thread. Writers pick their trace through state(), test the atomic flag
 * without the lock, then take the lock and test the file again. The column carries over from call
 * to call, so a text line first ends a part-filled byte line.
 */
#include "comm/link/trace_log.h"

#include <atomic>
#include <fstream>
#include <mutex>

#include "comm/comm_texts.h"

namespace kalvo {
namespace {

constexpr int kBytesPerLine = 40;

// The transfer's worker writes while the user-interface thread may open or
// close; the lock keeps a close from cutting a byte in half.
struct TraceState {
    std::mutex lock;
    std::ofstream file;
    int column = 0;
    std::atomic<bool> open{false};
};

// The trace of the calling thread while a ThreadScope lives on it.
thread_local TraceState* threadTrace = nullptr;

TraceState& state() {
    static TraceState trace;
    return threadTrace ? *threadTrace : trace;
}

void startLine(TraceState& trace) {
    // Column 0 means the file is already at a line start, so 40 bytes followed by a header leave
    // no blank line between them.
    if (trace.column != 0) {
        trace.file.put('\n');
        trace.column = 0;
    }
}

void writeLine(std::string_view text) {
    TraceState& trace = state();
    if (!trace.open.load(std::memory_order_acquire)) return;
    std::lock_guard guard(trace.lock);
    // Tested again under the lock, because another thread may have closed the file since the flag
    // was read.
    if (!trace.file.is_open()) return;
    startLine(trace);
    trace.file << text << '\n';
}

void writeByte(TraceState& trace, std::uint8_t value, bool hidden) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char text[3];
    text[0] = hidden ? 'x' : kDigits[value >> 4];
    text[1] = hidden ? 'x' : kDigits[value & 0x0F];
    // Each byte takes three characters: 0x3f gives "3f" and a blank, or a newline in place of the
    // blank at column 39, after which the column returns to 0.
    text[2] = trace.column == kBytesPerLine - 1 ? '\n' : ' ';
    trace.file.write(text, sizeof text);
    trace.column = (trace.column + 1) % kBytesPerLine;
}

}  // namespace

void TVyTrace::open(const std::filesystem::path& path) {
    TraceState& trace = state();
    std::lock_guard guard(trace.lock);
    if (trace.file.is_open()) trace.file.close();
    // Error flags left by an earlier failed open or write would otherwise stay on the stream.
    trace.file.clear();
    trace.file.open(path, std::ios::out | std::ios::trunc);
    trace.column = 0;
    trace.open.store(trace.file.is_open(), std::memory_order_release);
}

void TVyTrace::close() {
    TraceState& trace = state();
    std::lock_guard guard(trace.lock);
    // The flag drops before the file closes, so new writers turn back without waiting for the
    // lock.
    trace.open.store(false, std::memory_order_release);
    if (trace.file.is_open()) trace.file.close();
}

bool TVyTrace::isOpen() {
    return state().open.load(std::memory_order_acquire);
}

void TVyTrace::comment(std::string_view text) {
    TraceState& trace = state();
    if (!trace.open.load(std::memory_order_acquire)) return;
    std::lock_guard guard(trace.lock);
    if (!trace.file.is_open()) return;
    startLine(trace);
    trace.file << comm_texts::kTraceCommentMark << text << '\n';
}

void TVyTrace::versionComment() {
    comment(comm_texts::kTraceVersion);
}

void TVyTrace::sentHeader() {
    writeLine(comm_texts::kTraceSent);
}

void TVyTrace::receivedHeader() {
    writeLine(comm_texts::kTraceReceived);
}

void TVyTrace::byte(std::uint8_t value, bool hidden) {
    TraceState& trace = state();
    if (!trace.open.load(std::memory_order_acquire)) return;
    std::lock_guard guard(trace.lock);
    if (trace.file.is_open()) writeByte(trace, value, hidden);
}

void TVyTrace::frame(std::span<const std::uint8_t> bytes, const TVyTraceMask& mask) {
    TraceState& trace = state();
    if (!trace.open.load(std::memory_order_acquire)) return;
    std::lock_guard guard(trace.lock);
    if (!trace.file.is_open()) return;
    // The lock is held for the whole frame, so no other thread's bytes land inside it. The mask
    // counts offsets from the frame's first byte.
    for (std::size_t i = 0; i < bytes.size(); ++i) writeByte(trace, bytes[i], mask.hides(i));
}

struct TVyTrace::ThreadScope::State : TraceState {
    TraceState* outer = nullptr;
};

TVyTrace::ThreadScope::ThreadScope(const std::filesystem::path& path) : state_(new State) {
    // Remembers the trace in use before, so scopes can nest; they must end in reverse order on the
    // thread that made them.
    state_->outer = threadTrace;
    threadTrace = state_;
    open(path);
}

TVyTrace::ThreadScope::~ThreadScope() {
    // Must run while threadTrace still points to this state, or it would close the outer trace
    // instead.
    close();
    threadTrace = state_->outer;
    delete state_;
}

}  // namespace kalvo
