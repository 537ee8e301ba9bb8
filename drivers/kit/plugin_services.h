#pragma once

#include <cstddef>

#include "drivers/kit/plugin_definition.h"
#include "plcapi/plcapi.h"

// The behaviour behind the exports, kept apart from the export glue so that it
// can be tested without loading a library.
namespace kalvo::drivers {

// manufacturer, blank, model, blank, protocol, revision suffix; always terminated.
void composeDisplayName(const PluginIdentity& identity, char* out, std::size_t size);
void fillDetails(const PluginIdentity& identity, PLC_DETAILS& details);

bool validateAddress(const PluginDefinition& plugin, bool showMessages, PLC_ADDRESS_INFO* info,
                     char* text);
bool rebuildAddress(const PluginDefinition& plugin, bool showMessages, PLC_ADDRESS_INFO* info,
                    char* out);

bool attributeFileExists(const PluginDefinition& plugin, const char* path);
bool attributeFileMatches(const PluginDefinition& plugin, const char* path);
bool createDefaultAttributeFile(const PluginDefinition& plugin, const char* path);
// Brings the file to a state the dialog can use, then runs the dialog. Always true.
bool launchAttributeDialog(const PluginDefinition& plugin, bool showMessages, const char* path);

}  // namespace kalvo::drivers
