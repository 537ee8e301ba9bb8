#pragma once

#include <string>

namespace kalvo {

// Makes `folder` the process's current folder for this object's lifetime (a
// plug-in's Help button looks for its help file there) and restores the old
// one afterwards. A folder that cannot be entered leaves the current one.
class CurrentFolderChange {
  public:
    explicit CurrentFolderChange(const std::string& folder);
    ~CurrentFolderChange();
    CurrentFolderChange(const CurrentFolderChange&) = delete;
    CurrentFolderChange& operator=(const CurrentFolderChange&) = delete;

  private:
    std::string previous_;
    bool changed_ = false;
};

}  // namespace kalvo
