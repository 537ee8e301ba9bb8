#pragma once

#include <string>

#include "plcapi/plcapi.h"

namespace kalvo {

class PluginLibrary;

// The identity exports, read the same way by discovery, the lookups and the
// manager. A missing export gives the empty result.
std::string pluginDisplayName(const PluginLibrary& library);
PLC_DETAILS pluginDetails(const PluginLibrary& library);

// A zero-terminated text of at most `capacity` bytes from a plug-in buffer.
std::string boundedText(const char* text, std::size_t capacity);

}  // namespace kalvo
