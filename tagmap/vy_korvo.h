#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/tag_maps.h"

namespace kalvo {

class TVyProject;
class TVyTag;

// One check of a project's addresses against its applicable tag map. A check
// run collects what does not fit as log messages and changes nothing; an
// apply run renames the records whose address has one name in the map and
// clears those with none or several.
class TVyKorvo {
  public:
    explicit TVyKorvo(TVyProject& project);

    void setApply(bool apply) { apply_ = apply; }
    bool apply() const { return apply_; }

    bool run();
    // The log of the last check run, each message ended by its line feed.
    const std::vector<std::string>& messages() const { return messages_; }

  private:
    void check(TVyTag& record);

    std::multimap<std::string, std::string> reverseIndex_;  // address text to tag name
    const TVyTagMap& tagMap_;
    TVyProject& project_;
    bool apply_ = false;
    std::vector<std::string> messages_;
};

}  // namespace kalvo
