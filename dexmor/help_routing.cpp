// The plug-ins' Help buttons leave through one process-wide handler, like
// their messages, so the host decides how a help topic is shown.
#include <mutex>

#include "dexmor/dexmor.h"

namespace {

struct HelpRoute {
    DexmorHelpHandler handler = nullptr;
    void* context = nullptr;
};

// The host may change the handler while a plug-in dialog is open.
std::mutex helpRouteMutex;
HelpRoute helpRoute;

}  // namespace

extern "C" {

DEXMOR_API void DexmorSetHelpHandler(DexmorHelpHandler handler, void* context) {
    std::lock_guard lock(helpRouteMutex);
    helpRoute = handler ? HelpRoute{handler, context} : HelpRoute{};
}

DEXMOR_API bool DexmorShowHelp(const char* helpFile, int32_t topic) {
    HelpRoute target;
    {
        std::lock_guard lock(helpRouteMutex);
        target = helpRoute;
    }
    // Called outside the lock: the handler shows a window.
    if (!target.handler) return false;
    target.handler(target.context, helpFile ? helpFile : "", topic);
    return true;
}

}  // extern "C"
