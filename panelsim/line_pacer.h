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
    explicit TVyLinePacer(std::int32_t baud = 0, TVyPaceClock& clock = TVyPaceClock::steady());

    void setBaud(std::int32_t baud);
    bool paced() const { return byteTime_.count() > 0; }
    std::chrono::nanoseconds byteTime() const { return byteTime_; }

    // Returns once the next byte has had its full time on the line: right
    // after the previous one while bytes follow each other, one byte time
    // from now after a pause.
    void awaitByte();

  private:
    TVyPaceClock& clock_;
    std::chrono::nanoseconds byteTime_{0};
    TVyPaceClock::TimePoint lineFreeAt_{};
};

}  // namespace kalvo
