#pragma once

#include <QObject>
#include <memory>
#include <thread>

#include "comm/transfer/comm_job.h"

namespace kalvo {
class UserInteraction;
}

namespace kalvo::app {

// Runs a job's sequence on a worker thread and hands its notifications to
// the GUI thread as signals. The worker never touches a widget; a message
// box it needs goes through the interaction seam, which waits for the GUI.
class TransferRunner : public QObject, private TVyCommObserver {
    Q_OBJECT
  public:
    TransferRunner(TVyCommJob& job, UserInteraction& ui, QObject* parent = nullptr);
    // Cancels and waits for a run still going.
    ~TransferRunner() override;

    // Starts a run; while the last one is still ending, it starts when that
    // one has ended.
    void start();
    bool running() const { return running_; }
    // Until the worker has ended, the GUI staying responsive meanwhile.
    void waitForEnd();

  signals:
    void progressed(const kalvo::TVyJobState& state);
    void failed(const kalvo::TVyJobState& state);
    void finished();

  private:
    // On the worker thread.
    void progress(const TVyJobState& state) override;
    void error(const TVyJobState& state) override;

    void launch();
    void workerEnded();

    TVyCommJob& job_;
    UserInteraction& ui_;
    std::thread thread_;
    bool running_ = false;
    bool startPending_ = false;
};

}  // namespace kalvo::app
