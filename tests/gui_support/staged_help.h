#pragma once

#include <string>
#include <vector>

#include "common/help_viewer.h"

class QWidget;

namespace kalvo::test {

// The help the program ships, for every widget test: installed when the
// test program's QApplication is made, so Help buttons are live as in the
// program (and the screen grabs show them so). It records every topic asked
// for, and a topic whose page (or anchor) the staged help folder lacks is a
// test failure.
class StagedHelp : public HelpViewer {
  public:
    void showTopic(const std::string& topic) override;
    // True when the staged help has the page of `topic` and, for
    // "page.html#anchor", the anchor on it.
    static bool hasPage(const std::string& topic);

    std::vector<std::string> topics;
};

StagedHelp& stagedHelp();

// Presses the Help button of `window` (the enabled button reading "Help" or
// "&Help") and checks that it asked for `topic`, the page of that window.
void expectHelpOpens(QWidget* window, const std::string& topic);

}  // namespace kalvo::test
