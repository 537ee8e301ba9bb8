#include "app/document/project_step.h"

#include "model/project.h"
#include "model/project_document.h"

namespace kalvo::app {

ProjectStep::ProjectStep(const QString& name, ProjectDocument& document,
                         std::unique_ptr<const TVyProject> before,
                         std::unique_ptr<const TVyProject> after, std::function<void()> restored)
    : QUndoCommand(name),
      document_(document),
      before_(std::move(before)),
      after_(std::move(after)),
      restored_(std::move(restored)) {}

ProjectStep::~ProjectStep() = default;

void ProjectStep::undo() {
    put(*before_);
    done_ = false;
}

void ProjectStep::redo() {
    if (done_) return;
    put(*after_);
    done_ = true;
}

void ProjectStep::put(const TVyProject& state) {
    document_.project()->restore(state);
    if (restored_) restored_();
}

}  // namespace kalvo::app
