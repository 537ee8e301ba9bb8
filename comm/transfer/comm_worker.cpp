/*
 * Runs a job's sequence on its own thread, with at most one run at a time. The helper lives inside
 * the thread function, so each run starts with fresh counters and an empty address list.
 */
#include "comm/transfer/comm_worker.h"

#include "comm/transfer/comm_job.h"
#include "comm/transfer/job_clock.h"
#include "comm/transfer/project_helper.h"

namespace kalvo {

TVyCommWorker::TVyCommWorker(TVyCommJob& job, UserInteraction& ui)
    : TVyCommWorker(job, ui, TVyJobClock::steady()) {}

TVyCommWorker::TVyCommWorker(TVyCommJob& job, UserInteraction& ui, TVyJobClock& clock)
    : job_(job), ui_(ui), clock_(clock) {}

TVyCommWorker::~TVyCommWorker() {
    wait();
}

void TVyCommWorker::start() {
    // Assigning to a std::thread that is still joinable terminates the program, so the previous
    // run is joined first.
    wait();
    thread_ = std::thread([this] {
        TVyProjectHelper helper(job_, ui_, clock_);
        helper.run();
    });
}

void TVyCommWorker::wait() {
    if (thread_.joinable()) thread_.join();
}

void TVyCommWorker::cancelAndWait() {
    job_.cancel();
    wait();
}

}  // namespace kalvo
