#include "project_document.h"

#include "common/user_interaction.h"
#include "model/file_access.h"
#include "model/model_texts.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/project_history.h"
#include "model/tag_map_services.h"
#include "model/text_format.h"

namespace kalvo {
namespace {

// The file name without its folder, whichever separator the path uses.
std::string fileNamePart(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

void showInvalidFile(UserInteraction& ui) {
    ui.show(Message{model_texts::kInvalidFile, MessageIcon::Stop, MessageButtons::Ok,
                    model_texts::kErrorTitle, std::nullopt});
}

}  // namespace

ProjectDocument::ProjectDocument(UserInteraction& ui, PlcServices* plc, TagMapServices* tagMaps)
    : ui_(ui), plc_(plc), tagMaps_(tagMaps), project_(std::make_shared<TVyProject>(plc)) {}

ProjectDocument::~ProjectDocument() = default;

void ProjectDocument::setProject(std::shared_ptr<TVyProject> project) {
    project_ = std::move(project);
}

bool ProjectDocument::change(const std::string& stepName, const std::function<bool()>& edit) {
    // The snapshot is taken before anything is asked: the edit may replace
    // the project as a whole (Read from Panel).
    std::unique_ptr<TVyProject> before = history_ ? project_->snapshot() : nullptr;
    if (!edit()) return false;
    modified_ = true;
    if (history_) history_->recordStep(stepName, std::move(before));
    return true;
}

bool ProjectDocument::open(const std::string& path) {
    newProject_ = false;
    auto project = std::make_shared<TVyProject>(plc_);
    const auto bytes = readFileBytes(path);
    if (!bytes || !readProject(*bytes, *project, ui_, tagMaps_)) {
        showInvalidFile(ui_);
        return false;
    }
    if (project->tagNameMode() && tagMaps_) {
        WaitCursor wait(ui_);
        if (!tagMaps_->checkAfterOpen(*project)) return false;
    }
    // Every descriptor comes from the plug-in installed now; the texts stay.
    project->reloadPlugin();
    if (checkingPlugin(*project)) project->visitAddresses([](TVyTag& tag) { tag.revalidate(); });
    project_ = std::move(project);
    pathName_ = path;
    modified_ = false;
    return true;
}

// The project's plug-in, when it can check addresses; the project then takes
// its encoded address length. A plug-in that cannot tell that length cannot
// check addresses either, and asking it once per address would only repeat
// one message.
PlcPlugin* ProjectDocument::checkingPlugin(TVyProject& project) {
    PlcPlugin* plugin = project.plugin();
    const std::int32_t length = plugin ? plugin->encodedAddressLength() : 0;
    if (length <= 0) return nullptr;
    project.plc().encodedAddressLength = length;
    return plugin;
}

bool ProjectDocument::writeFile(const std::string& path, const TVyProject& project) {
    if (replaceFileContents(path, writeProject(project))) return true;
    ui_.show(Message{fillIn(model_texts::kSaveFailed, "%s", path),
                     MessageIcon::Exclamation,
                     MessageButtons::Ok,
                     {},
                     std::nullopt});
    return false;
}

bool ProjectDocument::save(const std::string& path) {
    const std::string oldName = project_->fileName();
    project_->setFileName(fileNamePart(path));
    if (!writeFile(path, *project_)) {
        project_->setFileName(oldName);
        return false;
    }
    pathName_ = path;
    modified_ = false;
    return true;
}

bool ProjectDocument::exportConfiguration() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.filter = model_texts::kExportFilter;
    choice.defaultExtension = model_texts::kExportDefaultExtension;
    const auto path = ui_.chooseFile(choice);
    return path && exportConfiguration(*path);
}

bool ProjectDocument::exportConfiguration(const std::string& path) {
    const TVyPanel* current = project_->currentPanel();
    if (!current) return false;
    TVyProject single;  // one panel on port 1, no PLC, no tag map
    single.putPanelCopy(*current);
    return writeFile(path, single);
}

bool ProjectDocument::importConfiguration(const std::string& path) {
    // An exported file fails at its empty PLC choice after its panel was
    // read, so the reader's verdict does not matter here; its map file does
    // not either.
    TVyProject imported(plc_);
    if (const auto bytes = readFileBytes(path)) readProject(*bytes, imported, ui_, nullptr);
    if (imported.isMultiPanel() || imported.panels().empty()) {
        ui_.showError(model_texts::kImportInvalidFile);
        return false;
    }
    TVyPanel& placed = project_->putPanelCopy(*imported.panels().front());
    project_->portTable().setModel(placed.port(), placed.model());
    // An exported file carries no encoded addresses: the panel gets them from
    // this project's plug-in, or a transfer would send empty ones.
    if (checkingPlugin(*project_)) placed.visitAddresses([](TVyTag& tag) { tag.revalidate(); });
    modified_ = true;
    return true;
}

CompletenessReport ProjectDocument::checkCompleteness() const {
    return kalvo::checkCompleteness(project_->currentPanel());
}

}  // namespace kalvo
