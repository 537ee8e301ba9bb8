/*
 * Keeps the plug-ins in a list and finds them by their code pair through a map of list positions.
 */
#include "driver_catalog.h"

#include "common/vy_exception.h"
#include "host_texts.h"

namespace kalvo {

void DriverCatalog::add(DriverEntry entry) {
    // The size before the push is the new entry's position. The codes must be read before the
    // entry is moved away.
    index_[{entry.mfgCode, entry.modelCode}] = entries_.size();
    entries_.push_back(std::move(entry));
}

std::optional<std::size_t> DriverCatalog::position(std::uint8_t mfgCode,
                                                   std::uint8_t modelCode) const {
    auto it = index_.find({mfgCode, modelCode});
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

const DriverEntry* DriverCatalog::find(std::uint8_t mfgCode, std::uint8_t modelCode) const {
    auto at = position(mfgCode, modelCode);
    // Points into the vector, so a later add() may invalidate it.
    return at ? &entries_[*at] : nullptr;
}

const DriverEntry& requireInstalledPlc(const DriverCatalog& catalog, int mfgCode, int modelCode) {
    // Checked before narrowing, because 256 would wrap to 0 and could find a different plug-in.
    const bool inRange = mfgCode >= 0 && mfgCode <= 255 && modelCode >= 0 && modelCode <= 255;
    const DriverEntry* entry = inRange ? catalog.find(static_cast<std::uint8_t>(mfgCode),
                                                      static_cast<std::uint8_t>(modelCode))
                                       : nullptr;
    if (!entry) throw TVyException(host_texts::pluginNotInstalled(mfgCode, modelCode));
    return *entry;
}

}  // namespace kalvo
