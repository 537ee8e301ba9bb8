#pragma once

#include <string>

namespace kalvo {

class TVyProject;
class TagMapLabel;
class UserInteraction;

// Fills a project's tag maps from Korvo map files: a given file, the file the
// project names, or one the user picks. Messages and the file dialog go
// through `ui`; the main screen's tag-map line, when there is one, follows
// the path a successful choice stores.
class TagMapFiles {
  public:
    explicit TagMapFiles(UserInteraction& ui, TagMapLabel* label = nullptr);

    // Replaces both maps with the file's content. A file that cannot be read
    // is reported (T005) and leaves maps and path as they were. Does not store
    // the path.
    bool loadMapFile(TVyProject& project, const std::string& path);
    // The map of a project being read. When its file is missing the user may
    // pick one other file (T004); false makes the read fail.
    bool loadProjectMapFile(TVyProject& project);
    // The user picks a map file; on success it becomes the project's map and
    // path, and the label shows it.
    bool chooseMapFile(TVyProject& project);

  private:
    std::string askForMapFile();

    UserInteraction& ui_;
    TagMapLabel* label_;
};

}  // namespace kalvo
