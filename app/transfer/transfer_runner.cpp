/*
 * Runs the project helper on a std::thread and posts its progress, its errors and its end to the
 * thread this object lives in. The end is posted last, so workerEnded() comes after the run's
 * notifications. A start asked for during a run is kept in startPending_ and launched from there.
 */
#include "app/transfer/transfer_runner.h"

#include <QEventLoop>

#include "comm/transfer/job_clock.h"
#include "comm/transfer/project_helper.h"

namespace kalvo::app {

TransferRunner::TransferRunner(TVyCommJob& job, UserInteraction& ui, QObject* parent)
    : QObject(parent), job_(job), ui_(ui) {
    job_.setObserver(this);
}

TransferRunner::~TransferRunner() {
    // The worker uses job_ and this observer until it ends, so the join must come before the
    // observer is taken away.
    if (thread_.joinable()) {
        job_.cancel();
        thread_.join();
    }
    job_.setObserver(nullptr);
}

void TransferRunner::start() {
    if (running_) {
        startPending_ = true;
        return;
    }
    launch();
}

void TransferRunner::launch() {
    // Assigning to a std::thread that is still joinable would end the program.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    thread_ = std::thread([this] {
        {
            TVyProjectHelper helper(job_, ui_, TVyJobClock::steady());
            helper.run();
        }
        // Posted after the inner block, so the helper is already destroyed when the end is
        // announced.
        QMetaObject::invokeMethod(this, &TransferRunner::workerEnded, Qt::QueuedConnection);
    });
}

void TransferRunner::workerEnded() {
    if (thread_.joinable()) thread_.join();
    running_ = false;
    emit finished();
    // A Cancel pressed meanwhile also drops the pending start.
    const bool startNow = startPending_ && !job_.cancelled();
    startPending_ = false;
    if (startNow) launch();
}

void TransferRunner::waitForEnd() {
    if (!running_) return;
    QEventLoop loop;
    connect(this, &TransferRunner::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void TransferRunner::progress(const TVyJobState& state) {
    // The state is captured by value, because the signal is emitted after this call has returned.
    QMetaObject::invokeMethod(
        this, [this, state] { emit progressed(state); }, Qt::QueuedConnection);
}

void TransferRunner::error(const TVyJobState& state) {
    QMetaObject::invokeMethod(
        this, [this, state] { emit failed(state); }, Qt::QueuedConnection);
}

}  // namespace kalvo::app
