#pragma once

#include <chrono>

namespace kalvo {

// The fixed waits of a sequence (a panel restarting, firmware settling).
// Tests hand in one that only records them.
class TVyJobClock {
  public:
    virtual ~TVyJobClock();
    virtual void wait(std::chrono::milliseconds duration) = 0;

    // Sleeps for real.
    static TVyJobClock& steady();
};

}  // namespace kalvo
