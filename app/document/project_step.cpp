/*
 * Undoes and redoes a change by restoring whole project snapshots with their selected port, then
 * calls back so the windows can follow.
 */
#include "app/document/project_step.h"

#include "model/project.h"
#include "model/project_document.h"

namespace kalvo::app {

ProjectStep::ProjectStep(const QString& name, ProjectDocument& document, State before,
                         State after, std::function<void()> restored)
    : QUndoCommand(name),
      document_(document),
      before_(std::move(before)),
      after_(std::move(after)),
      restored_(std::move(restored)) {}

ProjectStep::~ProjectStep() = default;

void ProjectStep::undo() {
    put(before_);
    done_ = false;
}

void ProjectStep::redo() {
    // done_ starts true, so the redo made by QUndoStack::push returns here; undo clears it, and
    // the next redo restores after_.
    if (done_) return;
    put(after_);
    done_ = true;
}

void ProjectStep::put(const State& state) {
    TVyProject& project = *document_.project();
    project.restore(*state.project);
    project.portTable().setSelectedPort(state.selectedPort);
    if (restored_) restored_();
}

}  // namespace kalvo::app
