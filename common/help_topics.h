#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace kalvo::help {

// The Qt property through which a window or dialog names its topic, so F1 and
// Shift+F1 find the topic of whatever has the focus (nearest ancestor wins).
inline constexpr const char* kTopicProperty = "kalvoHelpTopic";

// Every topic a screen of the program opens, in one table, so a test can check
// that each one exists among the installed help pages. Pages live in the
// install folder's help/ folder; the part after "#" is an anchor on the page.
inline constexpr std::string_view kContents = "index.html";
inline constexpr std::string_view kGettingStarted = "getting-started.html";
inline constexpr std::string_view kWelcome = "welcome.html";
inline constexpr std::string_view kMainScreen = "main-screen.html";
inline constexpr std::string_view kSelectPanel = "main-screen.html#select-panel";
inline constexpr std::string_view kIncompleteData = "main-screen.html#incomplete-data";
inline constexpr std::string_view kPlcChange = "plc-change.html";
inline constexpr std::string_view kTagMaps = "tag-maps.html";
inline constexpr std::string_view kSystemAddresses = "system-addresses.html";
inline constexpr std::string_view kAddressFormats = "system-addresses.html#address-formats";
inline constexpr std::string_view kMessages = "messages.html";
inline constexpr std::string_view kInsertMessage = "messages.html#insert-message";
inline constexpr std::string_view kMessageText = "message-text.html";
inline constexpr std::string_view kButtonsLeds = "buttons-leds.html";
inline constexpr std::string_view kAnnunciator = "annunciator.html";
inline constexpr std::string_view kSetPoints = "setpoints.html";
inline constexpr std::string_view kAddressDatabase = "address-database.html";
inline constexpr std::string_view kTransfers = "transfers.html";
inline constexpr std::string_view kDownloadDialog = "transfers.html#download-dialog";
inline constexpr std::string_view kMaintenance = "maintenance.html";
inline constexpr std::string_view kPanelStatus = "maintenance.html#panel-status";
inline constexpr std::string_view kFirmware = "maintenance.html#firmware";
inline constexpr std::string_view kPrinting = "printing.html";
inline constexpr std::string_view kSimulator = "simulator.html";
inline constexpr std::string_view kTestRun = "test-run.html";
inline constexpr std::string_view kCommandLine = "kalvoctl.html";
inline constexpr std::string_view kHelpWindow = "help-window.html";
inline constexpr std::string_view kInterchange = "interchange.html";
inline constexpr std::string_view kUndoRedo = "editing.html#undo";
inline constexpr std::string_view kFindInProject = "editing.html#find";
inline constexpr std::string_view kTestRunWindow = "test-run.html#window";

inline constexpr std::array kAllTopics = {
    kContents,        kGettingStarted,  kWelcome,       kMainScreen,      kSelectPanel,
    kIncompleteData,  kPlcChange,       kTagMaps,       kSystemAddresses, kAddressFormats,
    kMessages,        kInsertMessage,   kMessageText,   kButtonsLeds,     kAnnunciator,
    kSetPoints,       kAddressDatabase, kTransfers,     kDownloadDialog,  kMaintenance,
    kPanelStatus,     kFirmware,        kPrinting,      kSimulator,       kCommandLine,
    kHelpWindow,      kTestRun,         kTestRunWindow, kInterchange,     kUndoRedo,
    kFindInProject,
};

// The plug-ins name their help by file and topic number ("abPlcs.hlp" at
// 0x30045, for their address formats and their attribute dialogs); our pages
// are named after the file with ".html" and carry an anchor per topic
// number: "abPlcs.html#topic-30045".
inline std::string pluginTopic(std::string_view helpFile, std::int32_t context) {
    const std::size_t folder = helpFile.find_last_of("/\\");
    if (folder != std::string_view::npos) helpFile.remove_prefix(folder + 1);
    std::string topic(helpFile.substr(0, helpFile.rfind('.')));
    char anchor[24];
    std::snprintf(anchor, sizeof anchor, "#topic-%x", static_cast<unsigned>(context));
    return topic + ".html" + anchor;
}

}  // namespace kalvo::help
