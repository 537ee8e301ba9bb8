/*
 * Sends each editor kind to the function that runs it and to its window title. Set points and
 * messages have run functions of their own; the other four kinds share runAddressEditor, which
 * switches on the kind again. A new kind needs a case in each switch here, and one there if it is
 * routed that way.
 */
#include "editors/factory/standard_editor_factory.h"

#include "editors/address_view/address_view_texts.h"
#include "editors/annunciator/annunciator_texts.h"
#include "editors/factory/address_editor_runs.h"
#include "editors/keys_leds/keys_leds_texts.h"
#include "editors/messages/message_dlg.h"
#include "editors/messages/message_texts.h"
#include "editors/setpoints/run_sp_config.h"
#include "editors/setpoints/setpoint_texts.h"
#include "editors/system_addresses/system_address_texts.h"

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
    // The switch has no default label, so a compiler that warns about unhandled enum values can
    // point out a forgotten kind; such a kind would end here and count as not available.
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

namespace kalvo::editors {

QString StandardEditorFactory::title(EditorKind kind) const {
    switch (kind) {
        case EditorKind::SetPoints:
            // This title and the next are converted from Latin-1; the others are returned as they
            // stand.
            return QString::fromLatin1(setpoint_text::kTitle);
        case EditorKind::Messages:
            return QString::fromLatin1(message_texts::kTitle);
        case EditorKind::Annunciator:
            return annunciator_texts::kTitle;
        case EditorKind::ButtonsLeds:
            return keys_leds_texts::kTitle;
        case EditorKind::SystemAddresses:
            return system_address_texts::kTitle;
        case EditorKind::AddressDatabase:
            return address_view_texts::kTitle;
    }
    return {};
}

}  // namespace kalvo::editors
