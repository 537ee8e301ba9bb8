#pragma once

#include <array>
#include <cstdint>

#include "model/panel_catalog.h"

namespace kalvo {

// The multiplexer's five ports: which panel model sits on each (0 = none) and
// which port the main screen shows. Ports outside 1..5 hold nothing.
class TVyPortTable {
  public:
    TVyPortTable();

    std::int32_t selectedPort() const { return entries_[0]; }
    void setSelectedPort(std::int32_t port) { entries_[0] = port; }

    void setModel(std::int32_t port, PANEL_TYPE model);
    PANEL_TYPE model(std::int32_t port) const;
    bool holdsPanel(std::int32_t port) const { return model(port) != 0; }
    void clear(std::int32_t port) { setModel(port, 0); }
    // Empties the five ports; the selected port stays.
    void clearAll();
    int occupiedCount() const;

    bool operator==(const TVyPortTable&) const = default;

  private:
    static bool isPort(std::int32_t port) { return port >= 1 && port <= kMaxPanels; }
    std::array<std::int32_t, kMaxPanels + 1> entries_{};
};

}  // namespace kalvo
