/*
 * Connects the PLC that a project names with the catalog of installed drivers. Positions are
 * indexes into the catalog's own order; the sorted list is for display and carries those indexes
 * along. setUpProjectPlc() picks the stored or the default position, writes name and path for a
 * default, and then reloads the plug-in.
 */
#include "plc_list_setup.h"

#include <algorithm>

#include <QString>

#include "common/settings_store.h"
#include "model/project.h"
#include "plchost/driver_catalog.h"
#include "plchost/plc_manager.h"

namespace kalvo::editors {
namespace {

constexpr std::int32_t kFallbackManufacturer = 31;
constexpr std::int32_t kFallbackModel = 2;

// A code read from the settings, when it can name a plug-in at all.
std::int32_t codeSetting(const MachineSettings& settings, const char* name, std::int32_t fallback) {
    const auto value = settings.number(name);
    // The codes are later narrowed to eight bits, where 256 would turn into 0 and name another
    // plug-in. Each code falls back on its own.
    if (!value || *value < 0 || *value > 255) return fallback;
    return *value;
}

}  // namespace

std::vector<PlcListEntry> sortedPlcList(const DriverCatalog& drivers) {
    std::vector<PlcListEntry> list;
    for (std::size_t i = 0; i < drivers.entries().size(); ++i) {
        list.push_back({drivers.entries()[i].name, i});
    }
    // As a sorted list control orders them: by name, letter case ignored.
    std::stable_sort(list.begin(), list.end(), [](const PlcListEntry& a, const PlcListEntry& b) {
        return QString::fromLatin1(a.name).compare(QString::fromLatin1(b.name),
                                                    Qt::CaseInsensitive) < 0;
    });
    return list;
}

std::size_t defaultPlcPosition(const DriverCatalog& drivers) {
    const MachineSettings settings;
    const auto manufacturer = codeSetting(settings, "PLC-ManID", kFallbackManufacturer);
    const auto model = codeSetting(settings, "PLC-ModID", kFallbackModel);
    // Position 0 is also the answer for an empty catalog, so a caller must rule that case out
    // before using it as an index.
    return drivers.position(std::uint8_t(manufacturer), std::uint8_t(model)).value_or(0);
}

std::optional<std::size_t> storedPlcPosition(const TVyProjectPlc& plc, const DriverCatalog& drivers) {
    const auto& entries = drivers.entries();
    const auto match = std::find_if(entries.begin(), entries.end(), [&](const DriverEntry& e) {
        return e.name == plc.name && e.path == plc.path;
    });
    if (match == entries.end()) return std::nullopt;
    return std::size_t(match - entries.begin());
}

std::optional<std::size_t> setUpProjectPlc(TVyProject& project, const DriverCatalog& drivers,
                                           bool newProject, UserInteraction& ui) {
    // Must come first: the code below indexes the entries, and position 0 does not exist in an
    // empty catalog.
    if (drivers.empty()) return std::nullopt;
    TVyProjectPlc& plc = project.plc();
    // A project that names no PLC starts on the default one, as a new one does.
    const bool takeDefault = newProject || plc.name.empty();
    std::size_t position = 0;
    if (!takeDefault) {
        position = storedPlcPosition(plc, drivers).value_or(0);
    } else {
        position = defaultPlcPosition(drivers);
        const DriverEntry& entry = drivers.entries()[position];
        plc.name = entry.name;
        plc.path = entry.path;
    }

    // Runs after name and path are settled, so that the project reloads with its new choice.
    // Without a plug-in the previous address length stays.
    PlcPlugin* plugin = project.reloadPlugin();
    if (plugin) plc.encodedAddressLength = plugin->encodedAddressLength();
    if (takeDefault) {
        TVyPlcManager2 manager(plc.path, ui);
        manager.defaultAttributes(plc);
    }
    return position;
}

}  // namespace kalvo::editors
