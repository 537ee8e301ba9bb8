#pragma once

#include <optional>
#include <string>

#include "comm/protocol/status_id.h"
#include "sim_memory.h"

namespace kalvo {

// Everything a simulated panel keeps while it is switched off.
struct TVySimKeptPanel {
    TVyStatusIdFields identity;
    TVySimMemory memory;
    TVySimFirmware firmware;
};

// A text file, one item a line ("message 12 <hex>"), so that a look at it
// shows what the panel holds.
namespace sim_memory_file {

// None when the file is missing or is not a well-formed memory file; the
// panel then starts empty.
std::optional<TVySimKeptPanel> load(const std::string& path);
// Replaces the file whole; false when it could not be written.
bool save(const std::string& path, const TVySimKeptPanel& panel);

}  // namespace sim_memory_file
}  // namespace kalvo
