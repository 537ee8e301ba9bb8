/*
 * Connects the project document to the tag-map loader and checker, building a fresh helper for
 * each call.
 */
#include "korvo_tag_map_services.h"

#include "tag_map_conversion.h"
#include "tag_map_files.h"

namespace kalvo {

// prompt_ may refer to the member fallback_, and a prompt passed in is not owned, so it must
// outlive this object.
KorvoTagMapServices::KorvoTagMapServices(UserInteraction& ui, KorvoConversionPrompt* prompt)
    : ui_(ui), fallback_(ui), prompt_(prompt ? *prompt : fallback_) {}

bool KorvoTagMapServices::loadProjectMap(TVyProject& project) {
    return TagMapFiles(ui_).loadProjectMapFile(project);
}

bool KorvoTagMapServices::checkAfterOpen(TVyProject& project) {
    return TagMapConversion(ui_, prompt_).checkAfterOpening(project);
}

}  // namespace kalvo
