#include "log_file.h"

#include <string>

#include "common/user_interaction.h"
#include "fill_in_order.h"
#include "model/file_access.h"
#include "tag_map_texts.h"

namespace kalvo {

// Through a temporary file like a project save, so that a crash while saving
// never leaves half a log under the chosen name nor damages the file there.
bool writeLogFile(const std::string& path, std::string_view text) {
#if defined(_WIN32)
    std::string withLineEnds;
    withLineEnds.reserve(text.size());
    for (char c : text) {
        if (c == '\n') withLineEnds.push_back('\r');
        withLineEnds.push_back(c);
    }
    return replaceFileContents(path, withLineEnds);
#else
    return replaceFileContents(path, text);
#endif
}

bool saveLogFile(UserInteraction& ui, const FileChoice& choice, std::string_view text) {
    const auto path = ui.chooseFile(choice);
    if (!path) return false;
    if (writeLogFile(*path, text)) return true;
    // Closing the window as if the log were saved would lose it unnoticed.
    ui.showError(fillInOrder(tag_map_texts::kLogNotSaved, {*path}));
    return false;
}

}  // namespace kalvo
