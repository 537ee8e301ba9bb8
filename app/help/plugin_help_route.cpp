/*
 * Registers a callback in the Dexmor library that turns a plug-in's help file and topic number
 * into a topic for the installed viewer.
 */
#include "app/help/plugin_help_route.h"

#include "common/help_topics.h"
#include "common/help_viewer.h"
#include "dexmor/dexmor.h"
#include "plchost/plugin_library.h"

namespace kalvo::help_window {
namespace {

void showPluginTopic(void*, const char* helpFile, std::int32_t topic) {
    // A std::string must not be built from a null pointer, so a null file name becomes an empty
    // one.
    showHelpTopic(help::pluginTopic(helpFile ? helpFile : "", topic));
}

}  // namespace

PluginHelpRoute::PluginHelpRoute(const std::string& dexmorPath)
    : dexmor_(std::make_unique<PluginLibrary>(dexmorPath)) {
    if (auto setHandler = dexmor_->function<DexmorSetHelpHandlerFn>(DEXMOR_SYM_SET_HELP_HANDLER)) {
        setHandler(&showPluginTopic, nullptr);
        active_ = true;
    }
}

PluginHelpRoute::~PluginHelpRoute() {
    if (!active_) return;
    // Runs before the members are destroyed, so the library is still held while its handler is
    // cleared.
    if (auto setHandler = dexmor_->function<DexmorSetHelpHandlerFn>(DEXMOR_SYM_SET_HELP_HANDLER)) {
        setHandler(nullptr, nullptr);
    }
}

}  // namespace kalvo::help_window
