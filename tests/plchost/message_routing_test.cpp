// Plug-in and Dexmor messages reach the host's interaction seam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/install_paths.h"
#include "dexmor/dexmor.h"
#include "host_test_support.h"
#include "model/address_descriptor.h"
#include "plchost/message_style.h"
#include "plchost/plc_manager.h"
#include "plchost/plugin_library.h"
#include "plchost/quiet_address_check.h"

namespace kalvo {
namespace {

using test::hostUi;

TEST(MessageStyle, MapsIconAndButtonBits) {
    struct {
        unsigned style;
        MessageIcon icon;
        MessageButtons buttons;
    } const cases[] = {
        {0x00, MessageIcon::None, MessageButtons::Ok},
        {0x10, MessageIcon::Stop, MessageButtons::Ok},
        {0x21, MessageIcon::Question, MessageButtons::OkCancel},
        {0x33, MessageIcon::Exclamation, MessageButtons::YesNoCancel},
        {0x44, MessageIcon::Information, MessageButtons::YesNo},
        {0x24, MessageIcon::Question, MessageButtons::YesNo},
        // Bits the seam has no box for fall back to a plain OK box.
        {0x52, MessageIcon::None, MessageButtons::Ok},
        {0x0F, MessageIcon::None, MessageButtons::Ok},
    };
    for (const auto& c : cases) {
        const Message message = messageFromStyle("text", c.style);
        EXPECT_EQ(message.text, "text");
        EXPECT_EQ(message.icon, c.icon) << std::hex << c.style;
        EXPECT_EQ(message.buttons, c.buttons) << std::hex << c.style;
    }
    EXPECT_EQ(messageFromStyle(nullptr, 0).text, "");
}

TEST(PluginMessageRouter, ForwardsDexmorMessagesAndReturnsTheAnswer) {
    PluginLibrary dexmor(InstallPaths::dexmorLibraryPath());
    using ShowFn = int (*)(const char*, unsigned);
    auto show = dexmor.function<ShowFn>("DexmorShowMessage");
    ASSERT_NE(show, nullptr);
    hostUi().clear();
    hostUi().queueAnswer(MessageAnswer::No);
    EXPECT_EQ(show("Change?", VY_MB_YESNO | VY_MB_ICONQUESTION), VY_IDNO);
    const auto messages = hostUi().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Change?");
    EXPECT_EQ(messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
}

TEST(PluginMessageRouter, APlugInSilencedOnceStaysSilentThroughTheHost) {
    // A copy of its own, so the silenced instance is not the one other tests load.
    test::InstallFolder folder;
    folder.copyPlugin("Orvane", "Silenced" + InstallPaths::pluginSuffix());
    const std::string path = folder.pluginDir() + "Silenced";
    TVyPlcManager2 plc(path, hostUi());
    ASSERT_TRUE(plc.isLoaded());
    AddressDescriptor descriptor;

    hostUi().clear();
    EXPECT_FALSE(plc.validate(descriptor, "N8:0", 0, 1));
    EXPECT_EQ(hostUi().texts(),
              std::vector<std::string>{"Error T02_3:  Invalid Address (Invalid file number)"});

    PluginLibrary sameInstance(path);
    auto silent = sameInstance.function<ValidatePlcFn>(PLC_SYM_VALIDATE_SILENT);
    ASSERT_NE(silent, nullptr);
    AddressDescriptor scratch;
    std::string text = "N8:0";
    hostUi().clear();
    EXPECT_FALSE(silent(&scratch.info(), text.data(), 0, 5, 0, 0));

    EXPECT_FALSE(plc.validate(descriptor, "N8:0", 0, 1));
    EXPECT_FALSE(plc.validate(descriptor, "X9", 0, 1));
    EXPECT_TRUE(hostUi().texts().empty());
    // The host's own screens are not the plug-in's to silence.
    EXPECT_FALSE(plc.validate(descriptor, "B3:1/2", 0, 1));
    EXPECT_EQ(hostUi().texts(),
              std::vector<std::string>{"Error Z007: Discrete addresses are not allowed here."});
}

TEST(QuietAddressCheck, HoldsBackEveryAddressMessageOnlyWhileItLasts) {
    test::InstallFolder folder;
    folder.copyPlugin("Orvane", "Quiet" + InstallPaths::pluginSuffix());
    TVyPlcManager2 plc(folder.pluginDir() + "Quiet", hostUi());
    ASSERT_TRUE(plc.isLoaded());
    AddressDescriptor descriptor;
    // The plug-in's own message and one of the host's screens.
    const char* refused[] = {"N8:0", "B3:1/2"};

    const std::vector<std::string> expected{
        "Error T02_3:  Invalid Address (Invalid file number)",
        "Error Z007: Discrete addresses are not allowed here."};
    hostUi().clear();
    {
        const QuietAddressCheck quiet;
        {
            const QuietAddressCheck nested;
            for (const char* text : refused) {
                EXPECT_FALSE(plc.validate(descriptor, text, 0, 1)) << text;
            }
            // The innermost scope keeps what it held back, so its caller can
            // tell why an address was refused.
            EXPECT_EQ(nested.heldBack(), expected);
        }
        EXPECT_TRUE(quiet.heldBack().empty());
    }
    EXPECT_TRUE(hostUi().texts().empty());

    // Afterwards the same plug-in speaks again, unlike after its silent export.
    for (const char* text : refused) EXPECT_FALSE(plc.validate(descriptor, text, 0, 1)) << text;
    EXPECT_EQ(hostUi().texts(), expected);
}

}  // namespace
}  // namespace kalvo
