#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kalvo {
class DriverCatalog;
class TVyProject;
struct TVyProjectPlc;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

// One entry of the PLC list as the user sees it: sorted by display name,
// each remembering its position in the driver list.
struct PlcListEntry {
    std::string name;
    std::size_t position;
};
std::vector<PlcListEntry> sortedPlcList(const DriverCatalog& drivers);

// The driver-list position of a new project's PLC: the machine's default
// pair ("PLC-ManID", "PLC-ModID"; 31 and 2 when unset) when that plug-in is
// installed, else the first plug-in found.
std::size_t defaultPlcPosition(const DriverCatalog& drivers);

// The driver-list position of the PLC a project names (display name and
// path both equal); nothing when it is not in the list.
std::optional<std::size_t> storedPlcPosition(const TVyProjectPlc& plc, const DriverCatalog& drivers);

// Gives the project its PLC when the main screen is set up: the stored one
// (matched by name and path; the first entry when none matches, the stored
// name and path kept) or, for a new project, the default one with its
// default attributes. Loads the plug-in and takes its encoded address
// length. Nothing when no plug-in is installed.
std::optional<std::size_t> setUpProjectPlc(TVyProject& project, const DriverCatalog& drivers,
                                           bool newProject, UserInteraction& ui);

}  // namespace kalvo::editors
