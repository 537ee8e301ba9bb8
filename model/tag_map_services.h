#pragma once

namespace kalvo {

class TVyProject;

// What opening a project in tag-name mode needs from the tag-map module.
class TagMapServices {
  public:
    virtual ~TagMapServices() = default;
    // Fills the project's tag maps from the map file it names (the user may
    // pick another file when that one is missing). False fails the read.
    virtual bool loadProjectMap(TVyProject& project) = 0;
    // Checks every address against the map once the project is read; false
    // when the user refuses the conversion it offers, so the open fails.
    virtual bool checkAfterOpen(TVyProject& project) = 0;
};

}  // namespace kalvo
