#include "line_pacer.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace kalvo {
namespace {

constexpr std::int64_t kBitsPerByte = 10;  // start bit, 8 data bits, stop bit

// A sleeping thread wakes tens of microseconds late, now and then hundreds
// (more on a virtual machine): a fifth of a byte at 38400 baud, and on the
// last byte of a reply nothing makes it up. So the pacer sleeps until just
// before the moment and spins the rest.
constexpr std::chrono::microseconds kSpinMargin{100};

class SteadyClock : public TVyPaceClock {
  public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepUntil(TimePoint when) override {
        wakeOnTime();
        const TimePoint wakeUp = when - kSpinMargin;
        if (now() < wakeUp) std::this_thread::sleep_until(wakeUp);
        while (now() < when) {
        }
    }

  private:
    // Linux lets a sleeper wake up to 50 us late so that timers can be
    // merged; the spin margin counts on less.
    static void wakeOnTime() {
#ifdef __linux__
        thread_local const bool tightened = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
        (void)tightened;
#endif
    }
};

}  // namespace

TVyPaceClock::~TVyPaceClock() = default;

TVyPaceClock& TVyPaceClock::steady() {
    static SteadyClock clock;
    return clock;
}

TVyLinePacer::TVyLinePacer(std::int32_t baud, TVyPaceClock& clock) : clock_(clock) {
    setBaud(baud);
}

void TVyLinePacer::setBaud(std::int32_t baud) {
    byteTime_ = baud > 0 ? std::chrono::nanoseconds(kBitsPerByte * 1'000'000'000 / baud)
                         : std::chrono::nanoseconds(0);
}

void TVyLinePacer::awaitByte(TimePoint readyAt) {
    if (!paced()) return;
    lineFreeAt_ = std::max(readyAt, lineFreeAt_) + byteTime_;
    if (lineFreeAt_ > clock_.now()) clock_.sleepUntil(lineFreeAt_);
}

}  // namespace kalvo
