// Write to Panel on the worker thread: check the panel model, clear the
// panel, then send messages, map data, system attributes, the driver image
// and the PLC attributes, counting the bytes for the progress bar.
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>

#include "comm/protocol/block_transfer.h"
#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "common/vy_exception.h"
#include "comm/hex/hex_image.h"
#include "comm/protocol/map_data.h"
#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_command.h"
#include "model/panel.h"
#include "model/project.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/plain_commands.h"
#include "comm/protocol/plc_attr_command.h"
#include "plchost/plc_manager.h"
#include "comm/transfer/project_helper.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/status_id_reply.h"
#include "comm/protocol/sys_attr_command.h"
#include "comm/link/port_names.h"
#include "comm/link/trace_log.h"
#include "model/panel_catalog.h"
#include "tagmap/fill_in_order.h"

namespace kalvo {
namespace {

namespace texts = comm_texts;

// Bytes the progress counts for what is not block data.
constexpr std::uint32_t kMessageBytes = 37;
constexpr std::uint32_t kSystemMessageNumber = 257;
// Each text in the table counts as one message of 37 bytes, so a table of seven adds 259. The sum
// follows the table when texts are added.
constexpr std::uint32_t kSystemMessageBytes =
    kMessageBytes * (sizeof texts::kSystemMessages / sizeof texts::kSystemMessages[0]);
constexpr std::uint32_t kSystemAttributeBytes = 27;
constexpr std::uint32_t kMapHeaderBytes = 3;
// Message 259 shows the password entry in data item 1's five places.
constexpr std::int32_t kPasswordMessageNumber = 259;
constexpr const char* kPasswordPlaces = "\xFF\xFF\xFF\xFF\xFF";
// The upper limit given to data item 1 of message 259; writeSystemMessages picks one of the two by
// the panel's model.
constexpr std::int32_t kSetPointPasswordLimit = 99999999;
constexpr std::int32_t kTextPanelPasswordLimit = 65535;

// What the progress counts for the PLC attributes: the size is a byte's worth.
std::uint32_t plcAttributeBytes(const TVyProjectPlc& plc) {
    if (plc.attributes.empty()) return 2;
    // The size wraps at 256 both before and after the two extra bytes: 10 attribute bytes count as
    // 12, 300 as 46 and 254 as 0.
    return ((plc.attributes.size() % 256) + 2) % 256;
}

// A length a damaged project file could make negative counts as none.
std::size_t encodedLength(const TVyProjectPlc& plc) {
    // Cast without the clamp, -1 would become the largest size_t and spoil the entry size in the
    // progress total.
    return static_cast<std::size_t>(std::max(0, plc.encodedAddressLength));
}

// The panel-side driver image of the project's PLC, or none.
std::optional<std::string> driverImageFile(const TVyProject& project, UserInteraction& ui) {
    TVyPlcManager2 plugin(project.plc().path, ui);
    std::string path;
    if (!plugin.driverImagePath(path)) return std::nullopt;
    return path;
}

// The simulated panel keeps what was last written to it, so a user trying
// several models meets it as the wrong one: say how to get past that.
std::string panelDiffersText(const std::string& port, PANEL_TYPE held, PANEL_TYPE wanted) {
    // Only the simulated port gets the second line, which names the model held first and the
    // wanted one after it.
    if (port != kSimulatedPanelPort) return texts::kPanelDiffers;
    return std::string(texts::kPanelDiffers) + '\n' +
           fillInOrder(texts::kSimPanelHoldsOtherModel,
                       {panelModelName(held), panelModelName(wanted)});
}

}  // namespace

// Runs the whole write in a fixed order. The link, the driver file and the panel's model are
// checked before clearPanelMemory, so a failure or cancel up to there leaves the panel's program
// as it was. Once the memory is cleared, a cancel has to go through handleCancel instead of a
// plain return.
void TVyProjectHelper::runWrite() {
    // The command checked the panel before it started the job.
    if (!job_.project() || !job_.currentPanel()) return;
    TVyProject& project = *job_.project();
    TVyPanel& panel = *job_.currentPanel();
    TVyXComm link(job_.portName(), job_.linkSpeed(), replies_, &project, &panel);
    if (!link.usable()) return reportError(link.errorText());
    if (cancelled()) return;

    const std::optional<std::string> imagePath = driverImageFile(project, ui_);
    if (!imagePath) return reportError(texts::kNoDriverFile);
    // Opening a stream need not set errno, so it is zeroed first; otherwise an older error could
    // be reported for this file.
    errno = 0;
    std::ifstream imageFile(*imagePath, std::ios::in | std::ios::binary);
    if (!imageFile) return reportFileError(errno);

    job_.setStatusText(texts::kVerifyingPanel);
    job_.postProgress();
    if (cancelled()) return;

    TVyTrace::comment(texts::trace::kStatusId);
    TVyStatusIdCmd statusId;
    const std::unique_ptr<TVyXResp> reply = link.transact(statusId);
    auto* status = expect<TVyStatusIdResp>(reply);
    if (!status || cancelled()) return;
    job_.setPanelFirmwareRevision(status->statusId().firmwareRevisionText());
    // Nothing is touched on a panel of another model.
    if (status->panelModel() != panel.model()) {
        return reportError(panelDiffersText(job_.portName(), status->panelModel(), panel.model()));
    }

    TVyTrace::comment(texts::trace::kClearMemory);
    if (!clearPanelMemory(link)) return;

    // The image is decoded whole before sending starts, because its size is part of the progress
    // total.
    const std::optional<std::vector<std::uint8_t>> image =
        readHexImage(imageFile, TVyExec::kDriverImageStart, texts::kDriverFileError);
    if (!image) return;

    const auto entrySize =
        static_cast<std::uint32_t>(map_layout::entrySize(encodedLength(project.plc())));
    // The sum uses the same weights that the steps below add to done_, so a changed weight has to
    // change in both places. The blank messages that fill number gaps are left out here and are
    // not added when sent.
    total_ = static_cast<std::uint32_t>(image->size()) +
             kMessageBytes * static_cast<std::uint32_t>(panel.messages().size()) +
             kSystemMessageBytes + entrySize * static_cast<std::uint32_t>(panel.addressCount()) +
             kSystemAttributeBytes + kMapHeaderBytes + plcAttributeBytes(project.plc());
    done_ = 0;

    // writeMapData encodes this list, so it has to be filled before the steps below run. Clearing
    // it first drops any addresses from an earlier run.
    addressList_.clear();
    panel.buildAddressList(addressList_);

    // The order of the calls is the order of sending. The first step to return false stops the
    // chain, and the job is then not marked successful.
    if (writeMessages(link) && writeMapData(link) && writeSystemAttributes(link) &&
        writeDriverImage(link, *image) && writePlcAttributes(link)) {
        job_.setSuccess();
    }
}

// Serves both the start of a write and the clean-up after a cancel. It returns false when the
// panel does not acknowledge, and the stage then stays at ClearingMemory.
bool TVyProjectHelper::clearPanelMemory(TVyXComm& link) {
    job_.setStage(job_stage::ClearingMemory);
    job_.setStatusText(comm_texts::kClearingMemory);
    job_.postProgress();
    TVyClrMemCmd clear;
    if (!acknowledged(link.transact(clear), true)) return false;
    job_.setStatusText(comm_texts::kMemoryClearedStatus);
    job_.setStage(job_stage::MemoryCleared);
    job_.postProgress();
    return true;
}

// A write broken off leaves no half-written program in the panel.
void TVyProjectHelper::handleCancel(TVyXComm& link) {
    // If this clear fails as well, part of the new program may still be in the panel, so the user
    // is told that it is corrupted.
    if (!clearPanelMemory(link)) reportError(texts::kPanelCorrupted);
}

// Does the clean-up itself, so a caller that gets true only has to return false. It belongs after
// the first clear, since it wipes the panel's memory.
bool TVyProjectHelper::stoppedByCancel(TVyXComm& link) {
    if (!cancelled()) return false;
    handleCancel(link);
    return true;
}

bool TVyProjectHelper::writeMessages(TVyXComm& link) {
    TVyTrace::comment(texts::trace::kWriteMessages);
    job_.setStage(job_stage::WritingMessages);
    TVyPanel& panel = *job_.currentPanel();
    const auto& messages = panel.messages();
    const bool setPoint = panel.isSetPointModel();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // Asked before each message, so a cancel takes effect between two commands and not in the
        // middle of one.
        if (stoppedByCancel(link)) return false;
        job_.postProgress();
        TVyWriteMsgCmd write(messages[i], panel.firstLocalMessageNumber(), setPoint, false);
        if (!acknowledged(link.transact(write), true)) return false;
        // The panel expects every PLC message number up to the last one.
        if (i + 1 < messages.size() && messages[i].isPlcMessage() &&
            messages[i + 1].isPlcMessage() &&
            !writeBlankMessages(link, messages[i].number(), messages[i + 1].number())) {
            return false;
        }
        // Counts the project's own message only; blanks sent after it add nothing, as total_ does
        // not include them.
        addDone(kMessageBytes);
    }
    // The system messages go out even when the project has no messages of its own.
    if (!writeSystemMessages(link)) return false;
    job_.setStage(job_stage::MessagesDone);
    job_.postProgress();
    return true;
}

// Both bounds are exclusive: after 3 and before 7 sends 4, 5 and 6, while 3 and 4 send nothing.
// The caller passes neighbouring PLC messages, so gaps are filled only if these stand in ascending
// order.
bool TVyProjectHelper::writeBlankMessages(TVyXComm& link, std::int32_t after, std::int32_t before) {
    TVyPanel& panel = *job_.currentPanel();
    for (std::int32_t number = after + 1; number < before; ++number) {
        if (stoppedByCancel(link)) return false;
        TVyMessage blank(panel);
        blank.setNumber(number);
        // The last argument is true here and false for the project's and the system messages.
        TVyWriteMsgCmd write(blank, 0, panel.isSetPointModel(), true);
        if (!acknowledged(link.transact(write), true)) return false;
    }
    return true;
}

bool TVyProjectHelper::writeSystemMessages(TVyXComm& link) {
    TVyTrace::comment(texts::trace::kWriteSystemMessages);
    TVyPanel& panel = *job_.currentPanel();
    // Numbers follow the position in the table: the first text gets 257 and the third 259. Moving
    // a text therefore changes its number, and the password handling below would land on another
    // one.
    std::int32_t number = kSystemMessageNumber;
    for (const char* text : texts::kSystemMessages) {
        TVyMessage message(panel);
        message.setNumber(number);
        message.setText(text);
        if (number == kPasswordMessageNumber) {
            // Replaces the text set above with the same text plus the five places, so data item 1
            // has somewhere to appear.
            message.setText(std::string(text) + kPasswordPlaces);
            message.dataItem1().setListNumber(0);
            message.dataItem1().options().upperLimit =
                panel.isSetPointModel() ? kSetPointPasswordLimit : kTextPanelPasswordLimit;
        }
        TVyWriteMsgCmd write(message, kNoFirstLocalNumber, panel.isSetPointModel(), false);
        if (!acknowledged(link.transact(write), true)) return false;
        addDone(kMessageBytes);
        job_.postProgress();
        ++number;
    }
    return true;
}

bool TVyProjectHelper::writeMapData(TVyXComm& link) {
    TVyTrace::comment(texts::trace::kWriteMapData);
    const TVyProject& project = *job_.project();
    const std::vector<std::uint8_t> map =
        encodeMapData(addressList_, static_cast<std::size_t>(project.plc().encodedAddressLength));
    job_.setStatusText(texts::kTagsStart);
    job_.setStage(job_stage::Addresses);
    job_.postProgress();

    // The callbacks capture this function's variables by reference, so rules must not be kept
    // beyond this call.
    BlockRules rules;
    rules.code = command_code::WriteTags;
    rules.cancelBeforeData = rules.cancelBeforeLast = true;
    rules.requireSuccess = true;
    // sendBlocks does its own cancel checks, so it is given the same clean-up that stoppedByCancel
    // uses between single commands.
    rules.onCancel = [&] { handleCancel(link); };
    rules.afterData = [&](const TVyBlock&, std::size_t) {
        // A block before the last counts as a full kBlockSize; the last one may be shorter and is
        // counted by its own length in afterLast.
        addDone(kBlockSize);
        job_.setStatusText(texts::withNumber(texts::kTagsProgress, job_.state().percentage));
        job_.postProgress();
    };
    rules.afterLast = [&](const TVyBlock& block) {
        addDone(static_cast<std::uint32_t>(block.count()));
        job_.setStage(job_stage::AddressesDone);
        job_.postProgress();
    };
    return sendBlocks(link, map, rules);
}

bool TVyProjectHelper::writeSystemAttributes(TVyXComm& link) {
    TVyTrace::comment(texts::trace::kWriteSysAttr);
    // Checked once, as this step is a single command; a cancel during it is noticed by the next
    // step.
    if (stoppedByCancel(link)) return false;
    job_.setStage(job_stage::WritingSystemAttributes);
    job_.postProgress();
    TVyWriteSysAttrCmd write(*job_.currentPanel());
    link.transact(write);  // the panel's answer is not examined
    // Counted whatever the panel answered, so this step returns true once transact comes back.
    addDone(kSystemAttributeBytes);
    job_.setStage(job_stage::SystemAttributesWritten);
    job_.postProgress();
    return true;
}

// image is only a view; the vector in runWrite owns the bytes and outlives the transfer.
bool TVyProjectHelper::writeDriverImage(TVyXComm& link, std::span<const std::uint8_t> image) {
    TVyTrace::comment(texts::trace::kLoadDriver);
    job_.setStage(job_stage::WritingDriver);
    job_.setStatusText(texts::kDriverStart);
    job_.postProgress();

    // Unlike the map data, this transfer leaves cancelBeforeLast and requireSuccess at their
    // defaults.
    BlockRules rules;
    rules.code = command_code::LoadPlcDriver;
    rules.cancelBeforeData = true;
    rules.onCancel = [&] { handleCancel(link); };
    rules.afterData = [&](const TVyBlock&, std::size_t) {
        addDone(kBlockSize);
        job_.postProgress();
    };
    rules.afterLast = [&](const TVyBlock& block) {
        addDone(static_cast<std::uint32_t>(block.count()));
        job_.setStage(job_stage::DriverWritten);
        job_.postProgress();
    };
    return sendBlocks(link, image, rules);
}

bool TVyProjectHelper::writePlcAttributes(TVyXComm& link) {
    TVyTrace::comment(texts::trace::kWritePlcAttr);
    // The last point at which a cancel still clears the panel; after the command below, the write
    // runs on to its end.
    if (stoppedByCancel(link)) return false;
    job_.setStage(job_stage::WritingPlcAttributes);
    job_.postProgress();
    const TVyProjectPlc& plc = job_.project()->plc();
    TVyWritePlcAttrCmd write(plc);
    try {
        link.transact(write);  // the panel's answer is not examined
    } catch (const TVyException& e) {
        // An attribute block longer than one frame can carry.
        reportError(e.text());
        return false;
    }
    // Adds the full size, while plcAttributeBytes wraps at 256, so done_ and total_ need not meet.
    // The percentage is therefore set to 100 directly.
    done_ += static_cast<std::uint32_t>(plc.attributes.size()) + 2;
    job_.setPercentage(100);
    job_.setStage(job_stage::WriteComplete);
    job_.postProgress();
    return true;
}

}  // namespace kalvo
