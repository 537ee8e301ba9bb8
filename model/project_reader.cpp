/*
 * Parses a project text in the order writeProject emits it: signature, system kind, port table if
 * multi-panel, panels, PLC, tag-name mode. Each section fills the project directly, so a failure
 * leaves the earlier sections in place, and importConfiguration depends on finding the panel
 * there. A false return ends the read at once, while a TVyException carries a text that
 * readProject shows before it returns false as well.
 */
#include <cstdint>

#include "common/user_interaction.h"
#include "common/vy_exception.h"
#include "model/line_reader.h"
#include "model/model_texts.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/tag_map_services.h"
#include "model/text_format.h"

namespace kalvo {
namespace {

bool readPortTable(LineReader& in, TVyPortTable& ports) {
    for (std::int32_t port = 1; port <= kMaxPanels; ++port) {
        const std::int32_t model = in.nextNumber();
        if (model < 0 || model > kMaxPanels) return false;
        ports.setModel(port, model);
    }
    const std::int32_t selected = in.nextNumber();
    if (selected < 0 || selected > kMaxPanels) return false;
    ports.setSelectedPort(selected);
    return true;
}

bool readPanels(LineReader& in, TVyProject& project, UserInteraction& ui) {
    const std::int32_t count = in.nextNumber();
    // The system kind and port table must be set by now: with three occupied ports a count of 2
    // fails, and a single-panel file must say 1.
    if (!project.panelCountMatches(count)) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        if (in.atEnd()) return false;
        // Only a panel read whole joins the project: an import takes the
        // panels of a file that fails later, never a half-read one.
        auto panel = std::make_unique<TVyPanel>(&project, panel_model::VyDuo);
        if (!panel->read(in, ui)) return false;
        project.panels().push_back(std::move(panel));
    }
    return true;
}

// Name, path, encoded length and the attribute bytes; the installed plug-in
// with the codes of bytes 0 and 1 then replaces the stored name and path.
bool readPlc(LineReader& in, TVyProject& project) {
    TVyProjectPlc& plc = project.plc();
    plc.name = std::string(in.nextLine());
    plc.path = std::string(in.nextLine());
    plc.encodedAddressLength = in.nextNumber();
    const std::int32_t count = in.nextNumber();
    plc.attributes.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        // The count comes from the file unchecked, so this test stops one that is larger than the
        // lines left. A zero or negative count skips the loop and fails at the size test below.
        if (in.atEnd()) return false;
        plc.attributes.push_back(static_cast<std::uint8_t>(in.nextNumber()));
    }
    // An exported configuration carries no PLC.
    if (plc.attributes.size() < 2) return false;

    const std::uint8_t manufacturer = plc.attributes[0];
    const std::uint8_t model = plc.attributes[1];
    std::optional<InstalledPlc> installed;
    // Without services nothing counts as installed, so the read ends in the exception below, with
    // the panels already in the project.
    if (project.services()) installed = project.services()->findInstalled(manufacturer, model);
    if (!installed || installed->path.empty()) {
        // Each fillIn replaces the first "%d" left, so the manufacturer has to go in first:
        // "%d-%d" with codes 3 and 12 becomes "3-%d", then "3-12".
        std::string text = fillIn(model_texts::kPlcNotInstalled, "%d", manufacturer);
        throw TVyException(fillIn(std::move(text), "%d", model));
    }
    plc.name = installed->name;
    plc.path = installed->path;
    return true;
}

bool readSections(LineReader& in, TVyProject& project, UserInteraction& ui,
                  TagMapServices* tagMaps) {
    if (in.nextLine() != model_texts::kFileSignature) return false;
    const std::int32_t kind = in.nextNumber();
    if (kind != TVyProject::kSinglePanel && kind != TVyProject::kMultiPanel) return false;
    project.setSystemKind(kind);
    if (project.isMultiPanel() && !readPortTable(in, project.portTable())) return false;
    if (!readPanels(in, project, ui)) return false;
    if (!readPlc(in, project)) return false;
    // Only 1 turns the mode on, and only then does a path line follow. The path is set before
    // loadProjectMap, which takes the map file's name from the project.
    project.setTagNameMode(in.nextNumber() == 1);
    if (!project.tagNameMode()) return true;
    project.setTagMapPath(std::string(in.nextLine()));
    return !tagMaps || tagMaps->loadProjectMap(project);
}

}  // namespace

bool readProject(std::string_view text, TVyProject& project, UserInteraction& ui,
                 TagMapServices* tagMaps) {
    LineReader in(text);
    try {
        return readSections(in, project, ui, tagMaps);
    } catch (const TVyException& error) {
        ui.show(Message{error.text(), MessageIcon::Stop, MessageButtons::Ok,
                        model_texts::kErrorTitle, std::nullopt});
        return false;
    }
}

}  // namespace kalvo
