#pragma once

#include <string>
#include <string_view>

namespace kalvo {

struct FileChoice;
class UserInteraction;

// Writes a conversion log as a text file: each line feed becomes the
// platform's line end. False when the file cannot be written.
bool writeLogFile(const std::string& path, std::string_view text);

// The "&Save log..." step of a log window: asks for a file with `choice` and
// writes `text` there. True when the log was saved and the window closes;
// false when the dialog was cancelled or the file could not be written (then
// the user is told, and may try another name).
bool saveLogFile(UserInteraction& ui, const FileChoice& choice, std::string_view text);

}  // namespace kalvo
