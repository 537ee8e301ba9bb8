#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/plc_memory.h"

namespace kalvo::test {

// What the staged plug-in (Tavlin, Korvo, ...) encodes for an address text,
// as it hands the block to the host; empty when it refuses the text.
std::vector<std::uint8_t> encodedBy(const QString& plugin, const std::string& text);

// A point for an address the plug-in accepts but the host keeps out of a
// project (a Korvo coil, a word of discrete inputs), to reach every table.
PlcPoint pointEncodedBy(const QString& plugin, const std::string& text, std::int32_t valueKind = 1);

// The plug-in's default attribute file, as a new project gets it.
std::vector<std::uint8_t> defaultAttributes(const QString& plugin);

}  // namespace kalvo::test
