#pragma once

#include <span>
#include <vector>

namespace kalvo {
class TVyCommJob;
}

namespace kalvo::cli {

// While alive, an interrupt (Ctrl-C) or a termination request cancels `job`
// instead of ending kalvoctl at once, so that a write broken off leaves the
// panel cleared; with several jobs running side by side, all of them. One
// at a time.
class CancelOnSignal {
  public:
    explicit CancelOnSignal(TVyCommJob& job);
    explicit CancelOnSignal(std::span<TVyCommJob* const> jobs);
    ~CancelOnSignal();
    CancelOnSignal(const CancelOnSignal&) = delete;
    CancelOnSignal& operator=(const CancelOnSignal&) = delete;

  private:
    void install();

    using Handler = void (*)(int);
    std::vector<TVyCommJob*> jobs_;
    Handler previousInterrupt_;
    Handler previousTerminate_;
};

}  // namespace kalvo::cli
