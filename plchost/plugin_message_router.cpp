/*
 * Puts a static callback into Dexmor that turns each text and style it receives into a Message and
 * returns the answer as an int. The context pointer carries the router, which passes the message
 * to its UserInteraction. Inside a quiet address check the message is kept and its default answer
 * returned at once.
 */
#include "plugin_message_router.h"

#include "common/install_paths.h"
#include "common/user_interaction.h"
#include "dexmor/dexmor.h"
#include "message_style.h"
#include "plugin_library.h"
#include "quiet_address_check.h"

namespace kalvo {

PluginMessageRouter::PluginMessageRouter(UserInteraction& ui)
    : PluginMessageRouter(ui, InstallPaths::dexmorLibraryPath()) {}

PluginMessageRouter::PluginMessageRouter(UserInteraction& ui, const std::string& dexmorPath)
    : ui_(ui), dexmor_(std::make_unique<PluginLibrary>(dexmorPath)) {
    if (auto setHandler =
            dexmor_->function<DexmorSetMessageHandlerFn>(DEXMOR_SYM_SET_MESSAGE_HANDLER)) {
        setHandler(&PluginMessageRouter::forward, this);
        active_ = true;
    }
}

PluginMessageRouter::~PluginMessageRouter() {
    if (!active_) return;
    if (auto setHandler =
            dexmor_->function<DexmorSetMessageHandlerFn>(DEXMOR_SYM_SET_MESSAGE_HANDLER)) {
        // Dexmor must drop its pointer to this router before the router is gone.
        setHandler(nullptr, nullptr);
    }
}

int PluginMessageRouter::forward(void* context, const char* text, unsigned style) {
    auto* router = static_cast<PluginMessageRouter*>(context);
    const Message message = messageFromStyle(text, style);
    if (QuietAddressCheck::active()) {
        QuietAddressCheck::holdBack(message.text);
        return static_cast<int>(defaultAnswer(message));
    }
    return static_cast<int>(router->ui_.show(message));
}

}  // namespace kalvo
