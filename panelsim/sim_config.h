#pragma once

#include <cstdint>

#include "comm/protocol/status_id.h"
#include "model/panel_catalog.h"

namespace kalvo {

// How a simulated panel comes out of the box.
struct TVySimConfig {
    // What Status ID reports until a memory file or a project says otherwise.
    TVyStatusIdFields identity{panel_model::VyDuo, 'A', 1, 32, 0, 0, 'A'};
    // Encoded address length of the map data an empty panel reads back.
    std::uint8_t emptyMapAddressLength = 5;
    // Frames a panel lets pass unanswered while it restarts.
    int restartSilence = 0;
    // Starts in its loader, as a panel whose firmware is missing.
    bool startInLoader = false;
};

}  // namespace kalvo
