#include "cancel_signal.h"

#include <atomic>
#include <csignal>

#include "comm/transfer/comm_job.h"

namespace kalvo::cli {
namespace {

std::atomic<TVyCommJob*> cancelledBySignal{nullptr};
static_assert(std::atomic<TVyCommJob*>::is_always_lock_free);

// Only lock-free atomics here: the job's cancel flag is one.
void cancelJob(int) {
    if (TVyCommJob* job = cancelledBySignal.load()) job->cancel();
}

}  // namespace

CancelOnSignal::CancelOnSignal(TVyCommJob& job) {
    cancelledBySignal.store(&job);
    previousInterrupt_ = std::signal(SIGINT, cancelJob);
    previousTerminate_ = std::signal(SIGTERM, cancelJob);
}

CancelOnSignal::~CancelOnSignal() {
    if (previousInterrupt_ != SIG_ERR) std::signal(SIGINT, previousInterrupt_);
    if (previousTerminate_ != SIG_ERR) std::signal(SIGTERM, previousTerminate_);
    cancelledBySignal.store(nullptr);
}

}  // namespace kalvo::cli
