/*
 * Keeps the state that a transfer's worker and its starter share. Each setter changes one field
 * under the mutex and notifies nobody; the post calls then hand the observer a snapshot of all the
 * fields together.
 */
#include "comm/transfer/comm_job.h"

#include "model/project.h"

namespace kalvo {

static_assert(std::atomic<bool>::is_always_lock_free,
              "the cancel flag is set from signal handlers");

TVyCommObserver::~TVyCommObserver() = default;

TVyCommJob::TVyCommJob(TVyJobMode mode, TVyProject* project, std::string firmwarePath)
    : mode_(mode), project_(project), firmwarePath_(std::move(firmwarePath)) {}

TVyPanel* TVyCommJob::currentPanel() const {
    // Asked of the project on each call, since a read puts another panel in place while the job
    // runs.
    return project_ ? project_->currentPanel() : nullptr;
}

TVyJobState TVyCommJob::state() const {
    std::lock_guard guard(lock_);
    return state_;
}

void TVyCommJob::setStage(std::int32_t stage) {
    std::lock_guard guard(lock_);
    state_.stage = stage;
}

void TVyCommJob::setPercentage(std::int32_t percentage) {
    std::lock_guard guard(lock_);
    state_.percentage = percentage;
}

void TVyCommJob::setStatusText(std::string text) {
    std::lock_guard guard(lock_);
    state_.statusText = std::move(text);
}

void TVyCommJob::appendStatusText(const std::string& text) {
    std::lock_guard guard(lock_);
    state_.statusText += text;
}

void TVyCommJob::setSuccess() {
    std::lock_guard guard(lock_);
    state_.success = true;
}

void TVyCommJob::postProgress() {
    // state() returns a copy and has released the lock before the observer runs, so the observer
    // may call state() itself without deadlocking. The copy is a temporary that ends with the
    // call.
    if (observer_) observer_->progress(state());
}

void TVyCommJob::postError(std::string text) {
    setStatusText(std::move(text));
    if (observer_) observer_->error(state());
}

std::string TVyCommJob::panelFirmwareRevision() const {
    std::lock_guard guard(lock_);
    return panelFirmwareRevision_;
}

void TVyCommJob::setPanelFirmwareRevision(std::string revision) {
    std::lock_guard guard(lock_);
    panelFirmwareRevision_ = std::move(revision);
}

}  // namespace kalvo
