/*
 * Carries out a change of the project's PLC. The chosen plug-in is loaded first, and Dexmor's
 * verdict on the old and new codes then picks one of two paths: convert the addresses, or clear
 * them and start from default attributes. Both paths ask the user before touching the project and
 * meet again at the end, where the project takes the new name, path and plug-in. The caller's list
 * state is updated only when the change has gone through.
 */
#include "plc_change.h"

#include "address_conversion.h"
#include "common/install_paths.h"
#include "common/user_interaction.h"
#include "dexmor_compatibility.h"
#include "host_texts.h"
#include "model/project.h"
#include "model/project_document.h"
#include "plc_change_texts.h"
#include "plc_manager.h"
#include "plugin_library.h"
#include "tagmap/applicable_tag_map.h"
#include "tagmap/fill_in_order.h"
#include "tagmap/tag_map_files.h"
#include "tagmap/tag_map_label.h"

namespace kalvo {
namespace {

// The Korvo runtime: its addresses come from tag maps.
constexpr std::uint8_t kKorvoManufacturer = 34;

// Korvo projects need a map before they can take any address.
bool enterTagNameMode(TVyProject& project, TagMapFiles& files, TagMapLabel& label) {
    if (applicableTagMap(project).entries.empty()) {
        // Giving up the choice leaves before the tag-name mode is set.
        if (!files.chooseMapFile(project)) return false;
    } else {
        label.show(project.tagMapPath());
    }
    project.setTagNameMode(true);
    return true;
}

}  // namespace

// For the other failures the list stays on the chosen entry while the state keeps the old
// position, so selecting that entry again makes a new attempt.
bool reselectsCurrentPlc(PlcChangeResult result) {
    return result == PlcChangeResult::Refused || result == PlcChangeResult::NoTagMap ||
           result == PlcChangeResult::NoAttributes;
}

// The new PLC's codes are read from a default attribute image made by its plug-in. Without such an
// image, or with fewer than two bytes on either side, the answer is "not convertible" and Dexmor
// is not asked.
bool isNewPlcConvertible(TVyPlcManager& newPlc, const TVyProjectPlc& current, UserInteraction& ui) {
    TVyProjectPlc defaults;
    if (!newPlc.defaultAttributes(defaults)) return false;
    // Bytes 0 and 1 are the manufacturer and model codes.
    if (defaults.attributes.size() < 2 || current.attributes.size() < 2) return false;
    return isConvertibleThroughDexmor(ui, defaults.attributes[0], defaults.attributes[1],
                                      current.attributes[0], current.attributes[1]);
}

TVyPlcChange::TVyPlcChange(const std::vector<DriverEntry>& drivers, UserInteraction& ui,
                           TagMapLabel& label, ConversionLogView& logView)
    : drivers_(drivers), ui_(ui), label_(label), logView_(logView) {}

// False means the project's attributes were left alone, and the caller then stops before
// converting any address.
bool TVyPlcChange::takeNewSettings(TVyPlcManager& newPlc, TVyProjectPlc& plc) {
    // The old PLC's attribute file does not fit: the dialog starts from the
    // new plug-in's defaults.
    if (settingsSource_ == PlcSettingsSource::Dialog) return newPlc.settingsDialog(plc, false);
    TVyProjectPlc defaults;
    if (!newPlc.defaultAttributes(defaults)) return false;
    plc.attributes = std::move(defaults.attributes);
    return true;
}

bool TVyPlcChange::confirm(const char* question, const DriverEntry& chosen,
                           const TVyProjectPlc& current, const PlcListState& state) {
    // A project with no edits has nothing to lose, so the change counts as confirmed without a
    // box.
    if (state.nothingEdited) return true;
    // Both questions name the new PLC first and the old one second; the order of this list must
    // match their "%s" marks.
    const Message box{fillInOrder(question, {chosen.name, current.name}), MessageIcon::Exclamation,
                      MessageButtons::YesNo, plc_change_texts::kWarningTitle, std::nullopt};
    return ui_.show(box) == MessageAnswer::Yes;
}

PlcChangeResult TVyPlcChange::select(ProjectDocument& document, PlcListState& state,
                                     std::size_t position) {
    if (position == state.currentPosition || position >= drivers_.size()) {
        return PlcChangeResult::SamePlc;
    }
    const DriverEntry& chosen = drivers_[position];
    // Stays loaded until this method returns, because the conversion and the final details call
    // both need it.
    TVyPlcManager2 newPlc(chosen.path, ui_);
    if (!newPlc.isLoaded()) {
        ui_.showError(host_texts::pluginNotLoaded(withoutPluginSuffix(chosen.path),
                                                  InstallPaths::pluginSuffix()));
        return PlcChangeResult::PluginNotLoaded;
    }
    TVyProject& project = *document.project();

    if (isNewPlcConvertible(newPlc, project.plc(), ui_)) {
        if (!confirm(plc_change_texts::kConvertibleQuestion, chosen, project.plc(), state)) {
            return PlcChangeResult::Refused;
        }
        if (!takeNewSettings(newPlc, project.plc())) return PlcChangeResult::SettingsUnchanged;
        // Runs after the new attributes are in the project, but before its name, path and plug-in
        // are replaced below.
        const ConversionLog log = convertAllAddresses(newPlc, project);
        if (!log.empty()) logView_.showConversionLog(log);
    } else {
        if (!confirm(plc_change_texts::kNotConvertibleQuestion, chosen, project.plc(), state)) {
            return PlcChangeResult::Refused;
        }
        // Without them the project would keep the old PLC's codes, and be
        // read back as that PLC with every address gone.
        TVyProjectPlc fresh;
        // Fetched into a local before anything is changed, so a failure here leaves the project as
        // it was. A plug-in without defaults also ends here, since it was judged not convertible
        // above.
        if (!newPlc.defaultAttributes(fresh)) return PlcChangeResult::NoAttributes;
        if (newPlc.details().mfgCode == kKorvoManufacturer) {
            TagMapFiles files(ui_, &label_);
            if (!enterTagNameMode(project, files, label_)) return PlcChangeResult::NoTagMap;
        } else {
            // The maps stay: a change back to Korvo finds them filled.
            project.setTagNameMode(false);
            label_.show({});
        }
        // The addresses are cleared only after the last early return of this path; moved higher, a
        // cancelled map choice would cost the user the addresses.
        project.clearAllAddresses();
        project.plc().attributes = std::move(fresh.attributes);
    }

    project.plc().name = chosen.name;
    project.plc().path = chosen.path;
    // Needs the new path, so it must follow the assignments above.
    project.reloadPlugin();
    project.plc().encodedAddressLength = newPlc.details().encodedAddressLength;
    document.setModified(true);
    state.nothingEdited = false;
    state.currentPosition = position;
    return PlcChangeResult::Changed;
}

}  // namespace kalvo
