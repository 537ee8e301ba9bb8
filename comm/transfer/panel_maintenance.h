#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comm/protocol/status_id.h"

namespace kalvo {

class DriverCatalog;

// Clear Memory and Information: one short exchange each on the calling
// thread, over a link without project or panel. The caller asks first,
// shows the wait cursor and shows the outcome.

struct TVyClearOutcome {
    bool cleared = false;
    // "Panel memory cleared", or why not.
    std::string text;
};
TVyClearOutcome clearPanelMemory(const std::string& portName, std::int32_t speed);

struct TVyPanelStatus {
    // None when the panel did not answer with its status ID.
    std::optional<TVyStatusId> statusId;
    std::string errorText;
};
TVyPanelStatus readPanelStatus(const std::string& portName, std::int32_t speed);

// The panel information as labelled fields, in the order they are shown:
// model, firmware revision, memory size, PLC driver (from the installed
// drivers), PLC driver revision.
std::vector<std::pair<std::string, std::string>> panelStatusFields(const TVyStatusId& id,
                                                                   const DriverCatalog& drivers);

}  // namespace kalvo
