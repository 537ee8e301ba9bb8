/*
 * Tells whether a panel memory holds anything and how many bytes count against its size.
 */
#include "sim_memory.h"

namespace kalvo {

// A driver image alone makes this true, yet adds nothing to programSize().
bool TVySimMemory::holdsProgram() const {
    return !messages.empty() || !systemAttributes.empty() || !mapData.empty() ||
           !driverImage.empty() || !plcAttributes.empty();
}

std::size_t TVySimMemory::programSize() const {
    std::size_t size = systemAttributes.size() + mapData.size() + plcAttributes.size();
    for (const auto& [number, stored] : messages) size += stored.size();
    return size;
}

}  // namespace kalvo
