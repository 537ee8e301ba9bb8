#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "model/panel_catalog.h"
#include "model/project_place.h"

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
    // Where the editor opens, when it is asked to show one place (Find in
    // Project): that message selected, that field focused.
    std::optional<ProjectPlace> place = std::nullopt;
    // Set by an editor that hands over to another one when it closes (a
    // double-click on a message's row of the address database view).
    std::optional<ProjectPlace> openNext = std::nullopt;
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
    // The editor's window title, which also names the step Undo takes back.
    virtual QString title(EditorKind kind) const = 0;
};

// The editor that shows `place` on a panel of `model`.
inline EditorKind editorFor(const ProjectPlace& place, PANEL_TYPE model) {
    using Field = ProjectPlace::Field;
    const bool setPoint = model == panel_model::VySP;
    switch (place.field) {
        case Field::MessageText:
        case Field::Item1:
        case Field::Item1DecimalPoint:
        case Field::Item2:
        case Field::Item3:
            return setPoint ? EditorKind::SetPoints : EditorKind::Messages;
        case Field::LineRegister:
            return setPoint ? EditorKind::SetPoints : EditorKind::SystemAddresses;
        case Field::PlcPasswordRegister:
            return EditorKind::SystemAddresses;
        case Field::LedWord:
        case Field::ButtonWord:
            return EditorKind::ButtonsLeds;
        case Field::AnnunciatorWord:
            return EditorKind::Annunciator;
    }
    return EditorKind::Messages;
}

}  // namespace kalvo::editors
