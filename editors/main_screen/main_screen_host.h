#pragma once

namespace kalvo::editors {

// What the main configuration screen asks of the window that holds it: the
// commands that belong to the document and the program rather than to the
// screen (the Panel menu's transfers, the File menu's Close).
class MainScreenHost {
  public:
    virtual ~MainScreenHost() = default;
    // The screen changed the project (the document recorded the change):
    // captions gain their "*".
    virtual void documentModified() = 0;
    // The bottom buttons run the same commands as the Panel menu.
    virtual void writeToPanel() = 0;
    virtual void readFromPanel() = 0;
    virtual void verifyPanel() = 0;
    // "E&xit": closes the project as File Close does (asking to save first).
    virtual void closeProject() = 0;
};

}  // namespace kalvo::editors
