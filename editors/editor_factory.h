#pragma once

#include <memory>

class QWidget;

namespace kalvo {
class TVyProject;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

// The modal editors the main configuration screen opens.
enum class EditorKind {
    Messages,         // text models: the message editor
    SetPoints,        // the set-point model's editor (what "Messages" opens on VySP)
    Annunciator,
    ButtonsLeds,
    SystemAddresses,  // Panel System PLC Address Setup
    AddressDatabase,  // View PLC addresses
};

// What an editor is opened on: the document's project and the port whose
// panel the main screen shows. The editor picks its address-field form from
// the project's tag-name mode.
struct EditorContext {
    std::shared_ptr<TVyProject> project;
    int selectedPort = 1;
    UserInteraction& ui;
    QWidget* parent = nullptr;
};

// The main screen and the editors meet here only, so either side can be built
// and tested with a stand-in for the other.
class EditorFactory {
  public:
    virtual ~EditorFactory() = default;
    // False while an editor is not part of this build: its button is shown
    // disabled with a tooltip saying so, never as a button that does nothing.
    virtual bool isAvailable(EditorKind kind) const = 0;
    // Runs the editor modally. An editor that works on a copy has put its
    // result back into the project before this returns. True when the project
    // changed (the main screen then marks the document modified).
    virtual bool run(EditorKind kind, EditorContext& context) = 0;
};

}  // namespace kalvo::editors
