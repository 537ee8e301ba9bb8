/*
 * Reads a map file's bytes and hands them to readMapText, which fills both maps of the project.
 * The path is kept apart from the content: loadMapFile leaves it alone, chooseMapFile stores it
 * after a successful load, and loadProjectMapFile stores a replacement before loading it.
 */
#include "tag_map_files.h"

#include "common/user_interaction.h"
#include "fill_in_order.h"
#include "map_file_reader.h"
#include "model/file_access.h"
#include "model/project.h"
#include "tag_map_label.h"
#include "tag_map_texts.h"

namespace kalvo {

TagMapFiles::TagMapFiles(UserInteraction& ui, TagMapLabel* label) : ui_(ui), label_(label) {}

bool TagMapFiles::loadMapFile(TVyProject& project, const std::string& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        ui_.show(Message{fillInOrder(tag_map_texts::kMapFileNotOpened, {path}),
                         MessageIcon::Stop,
                         MessageButtons::Ok,
                         {},
                         std::nullopt});
        return false;
    }
    readMapText(*bytes, project.tagMaps());
    return true;
}

bool TagMapFiles::loadProjectMapFile(TVyProject& project) {
    if (const auto bytes = readFileBytes(project.tagMapPath())) {
        readMapText(*bytes, project.tagMaps());
        return true;
    }

    const Message missing{fillInOrder(tag_map_texts::kProjectMapMissing, {project.tagMapPath()}),
                          MessageIcon::Information, MessageButtons::OkCancel,
                          tag_map_texts::kErrorTitle, std::nullopt};
    if (ui_.show(missing) != MessageAnswer::Ok) return false;
    // One replacement is offered, not a loop: if that file cannot be read either, loadMapFile
    // reports it and its false goes to the caller.
    const std::string chosen = askForMapFile();
    if (chosen.empty()) return false;
    project.setTagMapPath(chosen);
    return loadMapFile(project, chosen);
}

bool TagMapFiles::chooseMapFile(TVyProject& project) {
    const std::string chosen = askForMapFile();
    // The empty check comes first so that a cancelled dialog never reaches loadMapFile and shows
    // no error.
    if (chosen.empty() || !loadMapFile(project, chosen)) return false;
    project.setTagMapPath(chosen);
    if (label_) label_->show(chosen);
    return true;
}

std::string TagMapFiles::askForMapFile() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Open;
    choice.title = tag_map_texts::kOpenMapTitle;
    choice.filter = tag_map_texts::kMapFilter;
    // A cancelled dialog becomes an empty string, which both callers take as no choice.
    return ui_.chooseFile(choice).value_or(std::string());
}

}  // namespace kalvo
