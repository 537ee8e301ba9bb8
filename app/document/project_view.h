#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace kalvo {
struct ProjectPlace;
}

namespace kalvo::editors {
class MainScreenHost;
}

namespace kalvo::app {

class CKalvoDoc;

// The screen a project window shows (the main configuration screen), as the
// window drives it. Kept apart from the screen's class so the windows build
// and test on their own.
class ProjectView {
  public:
    virtual ~ProjectView() = default;
    virtual QWidget* widget() = 0;
    // Once, when the window opens; the document's first window also sets the
    // project up, another one (Window > New Window) only shows it.
    virtual void initialUpdate(bool firstWindowOfDocument) = 0;
    // The document's project was replaced or changed outside the screen.
    virtual void refreshFromProject() = 0;
    // Another window on the same document may have changed the project.
    virtual void showProjectAgain() = 0;
    virtual void importConfiguration() = 0;
    // Opens the editor that shows `place` (a result of Find in Project).
    virtual void openEditorAt(const ProjectPlace& place) = 0;
};

// Makes the screen of a new project window; null while the program is built
// without one.
using ProjectViewFactory = std::function<std::unique_ptr<ProjectView>(
    CKalvoDoc& document, editors::MainScreenHost& host, QWidget* parent)>;

}  // namespace kalvo::app
