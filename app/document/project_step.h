#pragma once

#include <QUndoCommand>
#include <functional>
#include <memory>

namespace kalvo {
class ProjectDocument;
class TVyProject;
}  // namespace kalvo

namespace kalvo::app {

// One change of a project on its document's undo stack: the project as it
// was before the change and as the change left it. Undo and Redo put one of
// the two in place; `restored` then tells the windows.
class ProjectStep : public QUndoCommand {
  public:
    ProjectStep(const QString& name, ProjectDocument& document,
                std::unique_ptr<const TVyProject> before, std::unique_ptr<const TVyProject> after,
                std::function<void()> restored);
    ~ProjectStep() override;

    void undo() override;
    // The first call comes when the step is pushed, after the change itself
    // was made: nothing to do then.
    void redo() override;

  private:
    void put(const TVyProject& state);

    ProjectDocument& document_;
    std::unique_ptr<const TVyProject> before_;
    std::unique_ptr<const TVyProject> after_;
    std::function<void()> restored_;
    bool done_ = true;
};

}  // namespace kalvo::app
