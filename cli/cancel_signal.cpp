#include "cancel_signal.h"

#include <atomic>
#include <csignal>

#include "comm/transfer/comm_job.h"

namespace kalvo::cli {
namespace {

// The jobs a signal cancels; the list does not change while it is set.
std::atomic<const std::vector<TVyCommJob*>*> cancelledBySignal{nullptr};
static_assert(std::atomic<const std::vector<TVyCommJob*>*>::is_always_lock_free);

// Only lock-free atomics here: the jobs' cancel flags are.
void cancelJobs(int) {
    if (const auto* jobs = cancelledBySignal.load()) {
        for (TVyCommJob* job : *jobs) job->cancel();
    }
}

}  // namespace

CancelOnSignal::CancelOnSignal(TVyCommJob& job) : jobs_{&job} {
    install();
}

CancelOnSignal::CancelOnSignal(std::span<TVyCommJob* const> jobs)
    : jobs_(jobs.begin(), jobs.end()) {
    install();
}

void CancelOnSignal::install() {
    cancelledBySignal.store(&jobs_);
    previousInterrupt_ = std::signal(SIGINT, cancelJobs);
    previousTerminate_ = std::signal(SIGTERM, cancelJobs);
}

CancelOnSignal::~CancelOnSignal() {
    if (previousInterrupt_ != SIG_ERR) std::signal(SIGINT, previousInterrupt_);
    if (previousTerminate_ != SIG_ERR) std::signal(SIGTERM, previousTerminate_);
    cancelledBySignal.store(nullptr);
}

}  // namespace kalvo::cli
