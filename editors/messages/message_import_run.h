#pragma once

#include <memory>

class QWidget;

namespace kalvo {
class TVyPanel;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

// Import Messages, as File and Message edit's lists offer it: asks for a
// CSV file, then "Merge" or "Replace all", and imports into `panel` (which
// stays as it is). Every problem is shown in the log window, with "&Save
// log...". The imported panel, or null when the user cancelled, the file had
// problems, or nothing would change (each said so).
std::unique_ptr<TVyPanel> runMessageImport(TVyPanel& panel, UserInteraction& ui,
                                           QWidget* parent);

}  // namespace kalvo::editors
