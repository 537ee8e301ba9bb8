#pragma once

#include <memory>
#include <string>

class QGuiApplication;

namespace kalvo {
class TVyProject;
}

namespace kalvo::cli {

class CliContext;

// What the commands that print to PDF share: fonts need a GUI application
// object, which kalvoctl makes on the offscreen platform so it runs without a
// display; and the project, opened as File Open does.
class PrintSession {
  public:
    explicit PrintSession(CliContext& context);
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    // The project at `path`, named after its file as a window title shows
    // it; null after the open failed (its messages are on stderr).
    std::shared_ptr<TVyProject> openProject(const std::string& path);

  private:
    struct Services;
    CliContext& context_;
    std::unique_ptr<Services> services_;
};

// Throws UsageError when `pdf` names the project file itself: a slip of the
// keyboard must not replace a project with its printout.
void requireDistinctOutput(const std::string& project, const std::string& pdf);

}  // namespace kalvo::cli
