#pragma once

namespace kalvo {
class TVyCommJob;
}

namespace kalvo::cli {

// While alive, an interrupt (Ctrl-C) or a termination request cancels `job`
// instead of ending kalvoctl at once, so that a write broken off leaves the
// panel cleared. One at a time.
class CancelOnSignal {
  public:
    explicit CancelOnSignal(TVyCommJob& job);
    ~CancelOnSignal();
    CancelOnSignal(const CancelOnSignal&) = delete;
    CancelOnSignal& operator=(const CancelOnSignal&) = delete;

  private:
    using Handler = void (*)(int);
    Handler previousInterrupt_;
    Handler previousTerminate_;
};

}  // namespace kalvo::cli
