#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace kalvo::drivers {

// Opens a plug-in help file (looked up in the current folder) at a topic.
using HelpOpener = std::function<void(const QString& file, std::int32_t context)>;

void openPluginHelp(const char* helpFile, std::int32_t context);
// Tests replace the opener to see the call; an empty function restores the default.
void setHelpOpener(HelpOpener opener);

}  // namespace kalvo::drivers
