// Every message of Dexmor and the plug-ins leaves through one process-wide
// handler, so the host decides where plug-in messages end up.
#include <cstdio>
#include <mutex>

#include "dexmor/dexmor.h"
#include "dexmor/dexmor_texts.h"

namespace {

int writeToStderr(void*, const char* text, unsigned) {
    std::fputs(text, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    return VY_IDOK;
}

struct Route {
    DexmorMessageHandler handler = writeToStderr;
    void* context = nullptr;
};

// The host may change the handler while a plug-in reports from a worker.
std::mutex routeMutex;
Route route;

Route currentRoute() {
    std::lock_guard lock(routeMutex);
    return route;
}

}  // namespace

extern "C" {

DEXMOR_API void DexmorSetMessageHandler(DexmorMessageHandler handler, void* context) {
    std::lock_guard lock(routeMutex);
    route = handler ? Route{handler, context} : Route{};
}

DEXMOR_API int DexmorShowMessage(const char* text, unsigned style) {
    // Called outside the lock: a handler may show a dialog or set a new handler.
    const Route target = currentRoute();
    return target.handler(target.context, text ? text : "", style);
}

}  // extern "C"

int CDexmor::VyAfxMessageBox(const char* text, unsigned style, unsigned /*helpContext*/) {
    if (!m_bShowMessages) return VY_IDOK;
    return DexmorShowMessage(text, style);
}

int CDexmor::VyAfxMessageBox(unsigned stringId, unsigned style, unsigned helpContext) {
    const char* text = dexmor::stringResource(stringId);
    if (!text) return VY_IDOK;
    return VyAfxMessageBox(text, style, helpContext);
}
