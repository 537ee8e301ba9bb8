/*
 * Keeps the selected port in slot 0 and the panel models in slots 1 to 5, so a port number indexes
 * the array directly.
 */
#include "port_table.h"

namespace kalvo {

TVyPortTable::TVyPortTable() {
    entries_[0] = 1;
    entries_[1] = panel_model::VyDuo;
}

void TVyPortTable::setModel(std::int32_t port, PANEL_TYPE model) {
    if (isPort(port)) entries_[port] = model;
}

PANEL_TYPE TVyPortTable::model(std::int32_t port) const {
    return isPort(port) ? entries_[port] : 0;
}

void TVyPortTable::clearAll() {
    // Starting at 1 preserves the selection in slot 0.
    for (std::int32_t port = 1; port <= kMaxPanels; ++port) entries_[port] = 0;
}

int TVyPortTable::occupiedCount() const {
    int count = 0;
    for (std::int32_t port = 1; port <= kMaxPanels; ++port) count += entries_[port] != 0 ? 1 : 0;
    return count;
}

}  // namespace kalvo
