#pragma once

#include <chrono>
#include <cstdint>

namespace kalvo {

// Where the pacer reads the time and waits; tests hand in one that only
// records.
class TVyPaceClock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~TVyPaceClock();
    virtual TimePoint now() const = 0;
    virtual void sleepUntil(TimePoint when) = 0;

    static TVyPaceClock& steady();
};

// Holds bytes back to the speed of a serial line (8N1: ten bit times a
// byte). One pacer per direction. A pacer of speed 0 never waits.
class TVyLinePacer {
  public:
    using TimePoint = TVyPaceClock::TimePoint;

    explicit TVyLinePacer(std::int32_t baud = 0, TVyPaceClock& clock = TVyPaceClock::steady());

    void setBaud(std::int32_t baud);
    bool paced() const { return byteTime_.count() > 0; }
    std::chrono::nanoseconds byteTime() const { return byteTime_; }
    TimePoint now() const { return clock_.now(); }

    // Returns once a byte that was ready to go at `readyAt` has had its full
    // time on the line behind the bytes before it. The line is timed from
    // when bytes were ready, never from when this thread woke up, so a late
    // wake-up is made up by the bytes that follow it.
    void awaitByte(TimePoint readyAt);

    // When the last byte through here has (or will have) fully arrived: the
    // moment a half-duplex reply to it becomes ready.
    TimePoint lineFreeAt() const { return lineFreeAt_; }

  private:
    TVyPaceClock& clock_;
    std::chrono::nanoseconds byteTime_{0};
    TimePoint lineFreeAt_{};
};

}  // namespace kalvo
