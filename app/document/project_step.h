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
// the two in place; `restored` then tells the windows. Steps in a row share
// the snapshot between them; the port the screen showed, which the user may
// pick between two steps without making a step, is kept apart.
class ProjectStep : public QUndoCommand {
  public:
    // A project as a step holds it: a snapshot and the selected port.
    struct State {
        std::shared_ptr<const TVyProject> project;
        int selectedPort = 1;
    };

    ProjectStep(const QString& name, ProjectDocument& document, State before, State after,
                std::function<void()> restored);
    ~ProjectStep() override;

    const State& after() const { return after_; }

    void undo() override;
    // The first call comes when the step is pushed, after the change itself
    // was made: nothing to do then.
    void redo() override;

  private:
    void put(const State& state);

    ProjectDocument& document_;
    State before_;
    State after_;
    std::function<void()> restored_;
    bool done_ = true;
};

}  // namespace kalvo::app
