#pragma once

#include <string>

namespace kalvo::app {

// The folder file dialogs start in ("Settings"/"Path"), made the process's
// current folder at start and stored again when the main window closes.
class WorkingFolder {
  public:
    // Reads "Settings"/"Path". On the first run (none stored) the install
    // folder's Project and Firmware folders are created and Project is used;
    // where that folder cannot be written (a system-wide installation) the
    // user's own Kalvo/Project folder under Documents is used instead.
    // The folder becomes the current one; returns it.
    static std::string enter();
    // Stores the current folder as "Settings"/"Path" (nothing when it cannot
    // be read).
    static void remember();
    // After a file was chosen in a dialog: its folder becomes the current
    // one, so the next dialog starts where the user last was.
    static void enterFolderOf(const std::string& path);
    // The folder part of a path: everything before the last separator.
    static std::string folderOf(const std::string& path);
};

}  // namespace kalvo::app
