/*
 * Takes the line's bytes one at a time, lets the parser gather them into a frame, and answers a
 * complete frame with the panel's reply or with what an armed fault makes of it. After each frame
 * the panel is asked whether it changed, and if so it is written to the memory file. The public
 * methods take the one mutex, while answerFrame(), keepIfChanged() and keep() expect it to be held
 * already: std::mutex is not recursive, so locking again there would hang.
 */
#include "simulator.h"

#include "memory_file.h"

namespace kalvo {
namespace {

using Kind = TVySimFault::Kind;

// Bytes a panel might leave on the line when leaving another mode; never the
// start byte, so the PC skips them all.
const std::vector<std::uint8_t> kNoise{0x00, 0x55, 0xFF, 0x13, 0x0D};
// A length byte the PC refuses (70): it stops reading right after it.
constexpr std::uint8_t kRefusedLength = frame::kMaxReplyLength + 1;
// A long-running panel remembers only the latest codes.
constexpr std::size_t kReceivedLogLimit = 1 << 20;

// A kind marked false is answered before the panel sees the frame, so the command has no effect on
// it.
struct FaultEffect {
    Kind kind;
    bool carriedOut;  // the panel carries the command out
};
constexpr FaultEffect kEffects[] = {
    {Kind::Silence, false},  {Kind::Noise, true},        {Kind::BadChecksum, true},
    {Kind::BadLength, true}, {Kind::ErrorStatus, false}, {Kind::Disconnect, false},
};

bool carriedOut(Kind kind) {
    for (const FaultEffect& effect : kEffects) {
        if (effect.kind == kind) return effect.carriedOut;
    }
    // A kind without a row counts as carried out, and shape() then passes its reply on unchanged.
    return true;
}

// What the line carries instead of `reply` under the fault.
TVySimAnswer shape(const TVySimFault& fault, std::uint8_t code, std::vector<std::uint8_t> reply) {
    switch (fault.kind) {
        case Kind::Silence:
            return {};
        case Kind::Noise:
            reply.insert(reply.begin(), kNoise.begin(), kNoise.end());
            return {std::move(reply)};
        case Kind::BadChecksum:
            // The checksum is the frame's last byte, found through the length byte: a length of 6
            // flips reply[5]. XOR with 0xFF changes every bit, so the result can never equal the
            // right checksum.
            if (!reply.empty()) reply[reply[frame::kOffsetLength] - 1] ^= 0xFF;
            return {std::move(reply)};
        case Kind::BadLength:
            return {{frame::kStartByte, kRefusedLength}};
        case Kind::ErrorStatus:
            return {TVySimPanel::acknowledgement(code, fault.status)};
        case Kind::Disconnect:
            return {{}, true};
    }
    return {std::move(reply)};
}

}  // namespace

TVySimulator::TVySimulator(const TVySimConfig& config) : panel_(config) {}

void TVySimulator::keepMemoryIn(const std::string& path) {
    std::lock_guard guard(lock_);
    // Set before loading, so a path that holds no file yet still receives the later changes.
    memoryPath_ = path;
    if (std::optional<TVySimKeptPanel> kept = sim_memory_file::load(path)) {
        panel_.restore(kept->identity, std::move(kept->memory), std::move(kept->firmware));
    }
}

TVySimAnswer TVySimulator::takeByte(std::uint8_t byte) {
    std::lock_guard guard(lock_);
    const std::span<const std::uint8_t> frame = parser_.take(byte);
    if (frame.empty()) return {};
    // At 1,048,576 codes the older half goes at once, so the costly shift of the vector happens
    // once in 524,288 frames rather than on each one.
    if (received_.size() == kReceivedLogLimit) {
        received_.erase(received_.begin(), received_.begin() + kReceivedLogLimit / 2);
    }
    // Logged before any fault is looked up, so commands that a fault silences are listed too.
    received_.push_back(frame[frame::kOffsetCode]);
    TVySimAnswer answer = answerFrame(frame);
    keepIfChanged();
    return answer;
}

TVySimAnswer TVySimulator::answerFrame(std::span<const std::uint8_t> frame) {
    const std::uint8_t code = frame[frame::kOffsetCode];
    const std::optional<TVySimFault> fault = faults_.strike(code);
    if (fault && !carriedOut(fault->kind)) return shape(*fault, code, {});
    std::optional<std::vector<std::uint8_t>> reply = panel_.answer(frame);
    // A frame the panel gives no reply to stays unanswered even under a fault: no noise or bad
    // length is sent for it.
    if (!reply) return {};
    if (!fault) return {std::move(*reply)};
    return shape(*fault, code, std::move(*reply));
}

void TVySimulator::keepIfChanged() {
    if (panel_.takeChanged() && !memoryPath_.empty()) keep();
}

void TVySimulator::keep() {
    // Each attempt overwrites the result, so a later successful save clears an earlier failure.
    memoryKept_ =
        sim_memory_file::save(memoryPath_, {panel_.identity(), panel_.memory(), panel_.firmware()});
}

bool TVySimulator::keepMemoryNow() {
    std::lock_guard guard(lock_);
    if (memoryPath_.empty()) return false;
    keep();
    return memoryKept_;
}

void TVySimulator::addFault(const TVySimFault& fault) {
    std::lock_guard guard(lock_);
    faults_.add(fault);
}

void TVySimulator::clearFaults() {
    std::lock_guard guard(lock_);
    faults_.clear();
}

void TVySimulator::setProjectHint(const std::optional<TVySimProjectHint>& hint) {
    std::lock_guard guard(lock_);
    panel_.setProjectHint(hint);
}

// Armed faults, the log of received codes and the memory path outlive the power cycle.
void TVySimulator::powerCycle() {
    std::lock_guard guard(lock_);
    parser_.reset();
    panel_.powerOn();
}

TVyStatusIdFields TVySimulator::identity() const {
    std::lock_guard guard(lock_);
    return panel_.identity();
}

TVySimMemory TVySimulator::memory() const {
    std::lock_guard guard(lock_);
    return panel_.memory();
}

TVySimFirmware TVySimulator::firmware() const {
    std::lock_guard guard(lock_);
    return panel_.firmware();
}

bool TVySimulator::loaderMode() const {
    std::lock_guard guard(lock_);
    return panel_.loaderMode();
}

std::vector<std::uint8_t> TVySimulator::receivedCommands() const {
    std::lock_guard guard(lock_);
    return received_;
}

int TVySimulator::droppedFrames() const {
    std::lock_guard guard(lock_);
    return parser_.droppedFrames();
}

bool TVySimulator::memoryKept() const {
    std::lock_guard guard(lock_);
    return memoryKept_;
}

}  // namespace kalvo
