#pragma once

#include <memory>
#include <string>

namespace kalvo {

class TVyProject;

// Where a document's changes go to become steps that can be undone: the
// desktop program keeps them on its undo stack. The model only reports them.
class ProjectHistory {
  public:
    virtual ~ProjectHistory() = default;
    // The document's project was changed by the step named `name`; `before`
    // is a snapshot of it as it was (TVyProject::snapshot).
    virtual void recordStep(const std::string& name, std::unique_ptr<TVyProject> before) = 0;
};

}  // namespace kalvo
