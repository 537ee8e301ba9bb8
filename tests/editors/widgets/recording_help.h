#pragma once

#include <string>
#include <vector>

#include "common/help_viewer.h"

namespace kalvo::test {

// Installed for the whole test program before any window is made, so Help
// buttons are live and what they open can be checked.
class RecordingHelp : public HelpViewer {
  public:
    void showTopic(const std::string& topic) override { topics.push_back(topic); }
    std::vector<std::string> topics;
};

RecordingHelp& recordingHelp();

}  // namespace kalvo::test
