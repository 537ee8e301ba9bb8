#pragma once

#include <string>

namespace kalvo::app {

class CChildFrame;

// What the main window's menus, toolbar and welcome buttons ask of the
// application. The main window handles the window commands itself.
class FrameCommands {
  public:
    virtual ~FrameCommands() = default;
    virtual void fileNew() = 0;
    virtual void fileOpen() = 0;
    virtual void openRecent(const std::string& path) = 0;
    virtual void newWindow(CChildFrame& active) = 0;
    // File Close: every window of the active project's document, after the
    // save question.
    virtual void closeDocument(CChildFrame& active) = 0;
    // The save question for every modified project before the program ends;
    // false keeps it running.
    virtual bool saveAllModified() = 0;
    virtual void about() = 0;
    // Panel commands that need no project.
    virtual void clearMemory() = 0;
    virtual void information() = 0;
    virtual void upgradeFirmware(CChildFrame* active) = 0;
    // Panel > Test Run for the active project's selected panel.
    virtual void testRun(CChildFrame& active) = 0;
};

}  // namespace kalvo::app
