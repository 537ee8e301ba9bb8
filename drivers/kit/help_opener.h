#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace kalvo::drivers {

// Opens a plug-in help file at a topic: through the host's help handler in
// Dexmor when the host installed one, else the file itself (looked up in the
// current folder) with the desktop's viewer.
using HelpOpener = std::function<void(const QString& file, std::int32_t context)>;

void openPluginHelp(const char* helpFile, std::int32_t context);
// Tests replace the opener to see the call; an empty function restores the default.
void setHelpOpener(HelpOpener opener);

}  // namespace kalvo::drivers
