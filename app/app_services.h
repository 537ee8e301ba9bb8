#pragma once

#include <cstdint>
#include <functional>

class QPrinter;

namespace kalvo {
class DriverCatalog;
class PlcServices;
class TagMapServices;
class UserInteraction;
namespace editors {
class EditorFactory;
}
}  // namespace kalvo

namespace kalvo::app {

class RecentFiles;

// What the application object hands to its windows and documents: the
// interaction seam, the driver host, the tag maps, the editors, the recent
// files, the panel-link speed and the printer setup. Nothing here is owned.
struct AppServices {
    UserInteraction& ui;
    // Waits for driver discovery on first use.
    std::function<const DriverCatalog&()> drivers;
    PlcServices& plc;
    TagMapServices& tagMaps;
    editors::EditorFactory& editors;
    RecentFiles& recentFiles;
    std::int32_t linkSpeed = 9600;
    // The one printer setup of the program, made on first use.
    std::function<QPrinter&()> printer;
};

}  // namespace kalvo::app
