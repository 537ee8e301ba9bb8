#include "editors/factory/standard_editor_factory.h"

#include "editors/factory/address_editor_runs.h"
#include "editors/messages/message_dlg.h"
#include "editors/setpoints/run_sp_config.h"

namespace kalvo::editors {

// Every editor the main screen names is here.
bool StandardEditorFactory::isAvailable(EditorKind kind) const {
    switch (kind) {
        case EditorKind::SetPoints:
        case EditorKind::Messages:
        case EditorKind::Annunciator:
        case EditorKind::ButtonsLeds:
        case EditorKind::SystemAddresses:
        case EditorKind::AddressDatabase:
            return true;
    }
    return false;
}

bool StandardEditorFactory::run(EditorKind kind, EditorContext& context) {
    switch (kind) {
        case EditorKind::SetPoints:
            return runSetPointEditor(context);
        case EditorKind::Messages:
            return runMessageEditor(context);
        case EditorKind::Annunciator:
        case EditorKind::ButtonsLeds:
        case EditorKind::SystemAddresses:
        case EditorKind::AddressDatabase:
            return runAddressEditor(kind, context);
    }
    return false;
}

}  // namespace kalvo::editors
