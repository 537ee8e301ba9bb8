// Any bytes as a Korvo map file: the reader must take them without harm, and
// what it keeps must obey the map's rules; the tag-name list and the check of
// a project against the map then run on the result.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/panel.h"
#include "model/project.h"
#include "tagmap/korvo_combo.h"
#include "tagmap/map_file_reader.h"
#include "tagmap/vy_korvo.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void checkMaps(const kalvo::TVyTagMaps& maps) {
    for (const auto& [name, address] : maps.general.entries) {
        // Type 5 names go into both maps.
        require(maps.setPoint.entries.contains(name));
    }
    for (const auto& [name, address] : maps.setPoint.entries) {
        require(name.find(',') == std::string::npos);
        require(kalvo::mapLineTagType(name + "," + address) == kalvo::kGeneralTagType ||
                kalvo::mapLineTagType(name + "," + address) == kalvo::kSetPointTagType);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kalvo::TVyProject project;
    kalvo::TVyPanel& panel = project.addPanel(kalvo::panel_model::VyDuo);
    kalvo::readMapText(text, project.tagMaps());
    checkMaps(project.tagMaps());

    // Records that use the map's own names and addresses, and a stranger.
    auto& lines = panel.lineRegisters();
    const auto& entries = project.tagMaps().general.entries;
    if (!entries.empty()) {
        lines[0].setAddressText(entries.begin()->second);
        lines[1].setTagName("x" + entries.rbegin()->first);
        lines[1].setAddressText(entries.rbegin()->second);
    }
    panel.buttonsLeds().ledWord().setAddressText(std::string(text.substr(0, 16)));
    kalvo::TVyKorvo korvo(project);
    korvo.run();
    korvo.setApply(true);
    korvo.run();

    kalvo::KorvoComboModel combo(project.tagMaps().general);
    combo.selectName(std::string(text.substr(0, 4)));
    require(combo.fieldText().find('\t') != std::string::npos);
    return 0;
}
