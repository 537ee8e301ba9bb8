#pragma once

#include <memory>
#include <string>

namespace kalvo {
class ScriptedInteraction;
}
namespace kalvo::app {
class CKalvoApp;
}

namespace kalvo::bench {

// The desktop program as a user starts it ("Create Project" cancelled),
// without the splash, its main window 1280 x 900; the staged plug-ins.
std::unique_ptr<app::CKalvoApp> startProgram(ScriptedInteraction& ui);

// The largest project, made for the staged Orvane plug-in and saved at
// `path`. False, with the reason on stderr, when that cannot be done.
bool saveMaximalOrvaneProject(app::CKalvoApp& kalvo, ScriptedInteraction& ui,
                              const std::string& path);

}  // namespace kalvo::bench
