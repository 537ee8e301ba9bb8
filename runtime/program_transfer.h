#pragma once

#include <memory>
#include <string>

namespace kalvo {

class TVyPanel;
class TVyProject;
class UserInteraction;

// A panel's program taken through a panel: written by the Write to Panel
// sequence into a simulated panel of its own (in this process, unpaced) and
// read back by the Read from Panel sequence.
struct ProgramTransfer {
    // A one-panel copy of the project that was written (its addresses carry
    // the project's spellings and tag names).
    std::unique_ptr<TVyProject> written;
    // What the panel gave back: a one-panel project with the PLC's plug-in
    // loaded. Null when a step failed.
    std::unique_ptr<TVyProject> readBack;
    // The failed step's error text.
    std::string error;
};

// `panel` belongs to `project`, which does not change. Plug-in messages go to
// `ui`.
ProgramTransfer transferThroughPanel(const TVyProject& project, const TVyPanel& panel,
                                     UserInteraction& ui);

}  // namespace kalvo
