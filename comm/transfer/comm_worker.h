#pragma once

#include <thread>

namespace kalvo {

class TVyCommJob;
class TVyJobClock;
class UserInteraction;

// The worker thread of a transfer: runs the sequence of the job's mode with
// a fresh TVyProjectHelper and ends with it. The job and everything it
// refers to must outlive the run; the destructor waits for it.
class TVyCommWorker {
  public:
    TVyCommWorker(TVyCommJob& job, UserInteraction& ui);
    TVyCommWorker(TVyCommJob& job, UserInteraction& ui, TVyJobClock& clock);
    ~TVyCommWorker();
    TVyCommWorker(const TVyCommWorker&) = delete;
    TVyCommWorker& operator=(const TVyCommWorker&) = delete;

    // Starts a run; one that has ended is waited for first, so the same job
    // can run again after a failure.
    void start();
    // Until the run has ended; at once when none was started.
    void wait();
    // Sets the job's cancel flag and waits: the sequence stops at its next
    // test point.
    void cancelAndWait();

  private:
    TVyCommJob& job_;
    UserInteraction& ui_;
    TVyJobClock& clock_;
    std::thread thread_;
};

}  // namespace kalvo
