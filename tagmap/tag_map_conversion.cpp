/*
 * Runs TVyKorvo over a project up to twice: a check run collects messages, and if there are some
 * and the prompt confirms them, an apply run changes the records. After opening, a refusal is
 * passed on as false, while a map change puts back the state copied beforehand.
 */
#include "tag_map_conversion.h"

#include "conversion_prompt.h"
#include "model/project.h"
#include "tag_map_files.h"
#include "tag_map_label.h"
#include "vy_korvo.h"

namespace kalvo {

TagMapConversion::TagMapConversion(UserInteraction& ui, KorvoConversionPrompt& prompt,
                                   TagMapLabel* label)
    : ui_(ui), prompt_(prompt), label_(label) {}

bool TagMapConversion::checkAfterOpening(TVyProject& project) {
    if (!project.tagNameMode()) return true;
    TVyKorvo korvo(project);
    korvo.run();
    if (korvo.messages().empty()) return true;
    if (!prompt_.confirm(korvo.messages(), project.tagMapPath())) return false;
    korvo.setApply(true);
    korvo.run();
    return true;
}

bool TagMapConversion::changeMapFile(TVyProject& project) {
    // A copy and not a reference, as chooseMapFile replaces the project's maps in place and a
    // refusal needs the old content.
    const TVyTagMaps keptMaps = project.tagMaps();
    const std::string keptPath = project.tagMapPath();

    // A cancelled choice or an unreadable file still checks the map in force.
    TagMapFiles(ui_, label_).chooseMapFile(project);
    TVyKorvo korvo(project);
    korvo.run();
    if (korvo.messages().empty()) return false;
    if (!prompt_.confirm(korvo.messages(), project.tagMapPath())) {
        project.tagMaps() = keptMaps;
        project.setTagMapPath(keptPath);
        if (label_) label_->show(keptPath);
        return false;
    }
    korvo.setApply(true);
    korvo.run();
    return true;
}

}  // namespace kalvo
