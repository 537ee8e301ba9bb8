#pragma once

#include <string>
#include <string_view>

namespace kalvo {

class TVyProject;
class TagMapServices;
class UserInteraction;

// The ".kvx" project file: one value per line, sections in a fixed order.

// Fills `project` (in its initial state) from a project text. Damaged files
// fail without a message of their own (the caller reports the file as
// invalid); unknown value kinds, uninstalled PLCs and bad access types are
// shown here first. The PLC found installed replaces the stored name and path.
// `tagMaps` may be null while no tag-map module is there: the map is not read.
bool readProject(std::string_view text, TVyProject& project, UserInteraction& ui,
                 TagMapServices* tagMaps);

// The file's bytes for `project`, lines ended by CR LF.
std::string writeProject(const TVyProject& project);

}  // namespace kalvo
