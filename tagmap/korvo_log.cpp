/*
 * Prepares the text of a conversion log and saves it. korvoLogText replaces the marker bytes with
 * readable characters, and saveKorvoLog sets up the file choice and leaves asking and writing to
 * saveLogFile.
 */
#include "korvo_log.h"

#include <array>
#include <utility>

#include "common/user_interaction.h"
#include "log_file.h"
#include "model/message_markers.h"
#include "tag_map_texts.h"

namespace kalvo {
namespace {

constexpr std::array<std::pair<char, char>, 4> kMarkerShownAs{{
    {marker::DataItem1, '1'},
    {marker::DataItem2, '2'},
    {marker::DataItem3, '3'},
    {marker::DecimalPoint, '.'},
}};

// Bytes that are not in the table pass through unchanged.
char shownAs(char c) {
    for (const auto& [byte, shown] : kMarkerShownAs) {
        if (c == byte) return shown;
    }
    return c;
}

}  // namespace

std::string korvoLogText(const std::vector<std::string>& messages) {
    std::string text;
    for (const auto& message : messages) {
        // Nothing is put between messages, so line breaks appear only where the messages contain
        // them.
        for (char c : message) text.push_back(shownAs(c));
    }
    return text;
}

bool saveKorvoLog(UserInteraction& ui, const std::string& text) {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.filter = tag_map_texts::kLogFilter;
    choice.defaultExtension = tag_map_texts::kLogDefaultExtension;
    choice.initialPath = tag_map_texts::kLogInitialName;
    return saveLogFile(ui, choice, text);
}

}  // namespace kalvo
