#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "comm/transfer/comm_job.h"

namespace kalvo::cli {

// A one-line progress bar for a transfer on a terminal: bar, percentage, the
// step under way and the status line, redrawn in place. Messages printed on
// the same stream call stepAside() first, so they start on a clean line.
class ProgressBar {
  public:
    ProgressBar(TVyJobMode mode, std::FILE* out);
    ~ProgressBar();

    void draw(const TVyJobState& state);
    void stepAside();

  private:
    void erase();

    TVyJobMode mode_;
    std::FILE* out_;
    std::mutex lock_;
    std::string step_;
    bool drawn_ = false;
};

// The step a stage begins, for the bar; null for a stage that begins none.
const char* stepOfStage(TVyJobMode mode, std::int32_t stage);

}  // namespace kalvo::cli
