#pragma once

#include <string>

namespace kalvo {

// Where the program's own help pages are shown. The desktop program installs
// its help window here; screens below it only name a topic, so they build and
// test without it. A topic is a page of the help folder, optionally with an
// anchor: "messages.html" or "messages.html#insert".
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    virtual void showTopic(const std::string& topic) = 0;
};

// The viewer Help buttons and F1 reach; null while none is installed.
void setHelpViewer(HelpViewer* viewer);
HelpViewer* helpViewer();

// Shows `topic` in the installed viewer. False when there is none, so a caller
// can tell "no help here" from "shown".
bool showHelpTopic(const std::string& topic);

}  // namespace kalvo
