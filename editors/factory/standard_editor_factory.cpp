#include "editors/factory/standard_editor_factory.h"

#include "editors/factory/address_editor_runs.h"

namespace kalvo::editors {

// Each editor's case answers true once its dialog is part of the build.
bool StandardEditorFactory::isAvailable(EditorKind kind) const {
    switch (kind) {
        case EditorKind::Messages:
        case EditorKind::SetPoints:
            return false;
        case EditorKind::Annunciator:
        case EditorKind::ButtonsLeds:
        case EditorKind::SystemAddresses:
        case EditorKind::AddressDatabase:
            return true;
    }
    return false;
}

bool StandardEditorFactory::run(EditorKind kind, EditorContext& context) {
    (void)context;
    switch (kind) {
        case EditorKind::Messages:
        case EditorKind::SetPoints:
            return false;
        case EditorKind::Annunciator:
        case EditorKind::ButtonsLeds:
        case EditorKind::SystemAddresses:
        case EditorKind::AddressDatabase:
            return runAddressEditor(kind, context);
    }
    return false;
}

}  // namespace kalvo::editors
