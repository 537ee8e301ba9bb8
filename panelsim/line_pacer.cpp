#include "line_pacer.h"

#include <thread>

namespace kalvo {
namespace {

constexpr std::int64_t kBitsPerByte = 10;  // start bit, 8 data bits, stop bit

class SteadyClock : public TVyPaceClock {
  public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepUntil(TimePoint when) override { std::this_thread::sleep_until(when); }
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

void TVyLinePacer::awaitByte() {
    if (!paced()) return;
    const TVyPaceClock::TimePoint now = clock_.now();
    // A late wake-up within a burst must not stretch the bytes after it, so
    // the line counts as busy until a whole byte time has gone unused.
    const TVyPaceClock::TimePoint start = now > lineFreeAt_ + byteTime_ ? now : lineFreeAt_;
    lineFreeAt_ = start + byteTime_;
    if (lineFreeAt_ > now) clock_.sleepUntil(lineFreeAt_);
}

}  // namespace kalvo
