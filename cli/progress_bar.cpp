/*
 * Draws the progress of one transfer on a single terminal line and wipes it when other output
 * needs the place. draw() turns a job state into bar, percentage and texts, and remembers the last
 * step; stepAside() clears the line, and the next draw() brings the bar back. One lock covers
 * both, so a line is not wiped while it is half written.
 */
#include "progress_bar.h"

#include <algorithm>

#include "comm/comm_texts.h"

namespace kalvo::cli {
namespace {

namespace texts = comm_texts;

constexpr int kBarWidth = 30;

struct StageStep {
    TVyJobMode mode;
    std::int32_t stage;
    const char* step;
};

// The key is mode and stage together: Addresses occurs in both modes, with a different text for
// each.
constexpr StageStep kSteps[] = {
    {TVyJobMode::Write, job_stage::ClearingMemory, texts::kStepClearing},
    {TVyJobMode::Write, job_stage::WritingMessages, texts::kStepWritingMessages},
    {TVyJobMode::Write, job_stage::Addresses, texts::kStepWritingMapData},
    {TVyJobMode::Write, job_stage::WritingSystemAttributes, texts::kStepWritingSystemAttributes},
    {TVyJobMode::Write, job_stage::WritingDriver, texts::kStepWritingDriver},
    {TVyJobMode::Write, job_stage::WritingPlcAttributes, texts::kStepWritingPlcAttributes},
    {TVyJobMode::Read, job_stage::ReadingSystemAttributes, texts::kStepReadingSystemAttributes},
    {TVyJobMode::Read, job_stage::ReadingMessages, texts::kStepReadingMessages},
    {TVyJobMode::Read, job_stage::Addresses, texts::kStepReadingTags},
    {TVyJobMode::Read, job_stage::ReadingPlcAttributes, texts::kStepReadingPlcAttributes},
};

}  // namespace

const char* stepOfStage(TVyJobMode mode, std::int32_t stage) {
    for (const StageStep& entry : kSteps) {
        if (entry.mode == mode && entry.stage == stage) return entry.step;
    }
    return nullptr;
}

ProgressBar::ProgressBar(TVyJobMode mode, std::FILE* out) : mode_(mode), out_(out) {}

ProgressBar::~ProgressBar() {
    stepAside();
}

void ProgressBar::draw(const TVyJobState& state) {
    std::lock_guard guard(lock_);
    // A stage without a step of its own leaves the earlier step on show.
    if (const char* step = stepOfStage(mode_, state.stage)) step_ = step;
    // Clamped because a value outside 0..100 would make one of the two counts below negative, and
    // so huge as a size_t. 50 gives 15 of 30 marks; 99 gives 29, so the bar is full only at 100.
    const int percentage = std::clamp(state.percentage, 0, 100);
    const int filled = percentage * kBarWidth / 100;
    std::string line = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] ";
    char number[8];
    std::snprintf(number, sizeof number, "%3d%% ", percentage);
    line += number;
    line += step_;
    if (!state.statusText.empty()) line += (step_.empty() ? "" : "  ") + state.statusText;
    std::fputs(line.c_str(), out_);
    std::fputs("\x1b[K", out_);  // the rest of the old line goes
    std::fflush(out_);
    drawn_ = true;
}

void ProgressBar::stepAside() {
    std::lock_guard guard(lock_);
    erase();
}

// Called with lock_ held; std::mutex cannot be locked twice by one thread, so it takes no lock
// itself. With nothing drawn it writes nothing.
void ProgressBar::erase() {
    if (!drawn_) return;
    std::fputs("\r\x1b[K", out_);
    std::fflush(out_);
    drawn_ = false;
}

}  // namespace kalvo::cli
