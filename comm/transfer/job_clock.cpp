/*
 * Implements the job clock by putting the calling thread to sleep.
 */
#include "comm/transfer/job_clock.h"

#include <thread>

namespace kalvo {
namespace {

class SteadyJobClock : public TVyJobClock {
  public:
    void wait(std::chrono::milliseconds duration) override {
        std::this_thread::sleep_for(duration);
    }
};

}  // namespace

TVyJobClock::~TVyJobClock() = default;

TVyJobClock& TVyJobClock::steady() {
    // Built on first use and shared by all callers; it holds no state, so several workers can wait
    // on it at once.
    static SteadyJobClock clock;
    return clock;
}

}  // namespace kalvo
