// Read from Panel (and Verify) on the worker thread: the panel's model and
// PLC from its status ID, then its system attributes, messages, address list
// and PLC attributes into the job's scratch project.
#include <optional>

#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "common/user_interaction.h"
#include "common/vy_exception.h"
#include "comm/protocol/map_data.h"
#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_reply.h"
#include "model/panel.h"
#include "model/project.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/plain_commands.h"
#include "comm/protocol/plc_attr_reply.h"
#include "plchost/host_texts.h"
#include "plchost/plc_manager.h"
#include "comm/transfer/project_helper.h"
#include "comm/protocol/read_commands.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/status_id_reply.h"
#include "comm/protocol/sys_attr_reply.h"
#include "comm/protocol/tag_reply.h"
#include "comm/link/trace_log.h"

namespace kalvo {
namespace {

namespace texts = comm_texts;

// The front part of the PLC attributes, made up here; the panel's own bytes are appended behind
// it.
constexpr std::size_t kPlcAttributeHeaderSize = 32;
// Read-out indexes 0..256: the last request asks for index 0 again.
constexpr int kMessageRequests = 257;
constexpr std::uint32_t kPanelNumberBase = 256;

}  // namespace

// Order matters here: the status ID decides the panel model and PLC, the messages are decoded for
// that panel, and the addresses need the PLC's plug-in path. Without a project there is nothing to
// read into and the run ends silently.
void TVyProjectHelper::runRead() {
    if (!job_.project()) return;
    TVyProject& project = *job_.project();
    if (TVyPanel* panel = project.currentPanel()) panel->clearForReading();
    // No panel for the link: the one read into is put in place below, and
    // messages are decoded for it.
    TVyXComm link(job_.portName(), job_.linkSpeed(), replies_, &project, nullptr);
    if (!link.usable()) return reportError(link.errorText());

    TVyTrace::comment(texts::trace::kReadStatusId);
    TVyStatusIdCmd statusId;
    const std::unique_ptr<TVyXResp> reply = link.transact(statusId);
    auto* status = expect<TVyStatusIdResp>(reply);
    // A valid reply that arrives after a cancel is dropped before the project's panel is replaced.
    if (!status || cancelled()) return;
    const PANEL_TYPE model = status->panelModel();
    if (model == 0) {
        // Shown here; the progress display is not told.
        ui_.showError(texts::kInvalidDeviceType);
        return;
    }
    // From here on currentPanel() is the panel being read into; the steps below dereference it
    // without a test.
    project.putPanel(std::make_unique<TVyPanel>(&project, model));
    if (!selectPanelPlc(status->statusId().plcMfgCode(), status->statusId().plcModelCode())) {
        return;
    }

    addressList_.clear();
    // Stops at the first step that fails. That step has already reported why, or stays silent
    // after a cancel.
    if (!readSystemAttributes(link) || !readMessages(link) || !readAddressList(link) ||
        !readPlcAttributes(link)) {
        return;
    }
    // Has to wait until the reads are done, since the messages arrive before the address list they
    // are resolved against.
    project.currentPanel()->resolveFromAddressList(addressList_);
    // Before the stage, because setReadStage sends the notification and the success flag has to be
    // in it.
    job_.setSuccess();
    setReadStage(job_stage::ReadComplete);
}

// Sets the stage and posts it in one go. After a cancel it does neither, so callers that must stop
// test the flag themselves.
void TVyProjectHelper::setReadStage(std::int32_t stage) {
    if (cancelled()) return;
    job_.setStage(stage);
    job_.postProgress();
}

// The PLC the panel's driver is for becomes the project's, when installed.
bool TVyProjectHelper::selectPanelPlc(std::uint8_t manufacturer, std::uint8_t model) {
    TVyProject& project = *job_.project();
    TVyProjectPlc& plc = project.plc();
    // Replaces whatever attributes the project had with 32 zero bytes, of which the first two then
    // take the panel's codes. Starting afresh keeps a repeated read from appending to old bytes.
    plc.attributes.assign(kPlcAttributeHeaderSize, 0);
    plc.attributes[0] = manufacturer;
    plc.attributes[1] = model;
    std::optional<InstalledPlc> installed;
    // A project without services finds no driver and is refused below like one whose driver is not
    // installed.
    if (project.services()) installed = project.services()->findInstalled(manufacturer, model);
    plc.name = installed ? installed->name : std::string{};
    plc.path = installed ? installed->path : std::string{};
    if (!installed || installed->path.empty()) {
        reportError(host_texts::pluginNotInstalled(manufacturer, model));
        return false;
    }
    // Comes after the path is set, so the plug-in belongs to the panel's PLC. The length taken
    // from it is provisional: readAddressList replaces it with the one in the panel's map header.
    PlcPlugin* plugin = project.reloadPlugin();
    plc.encodedAddressLength = plugin ? plugin->encodedAddressLength() : 0;
    return true;
}

bool TVyProjectHelper::readSystemAttributes(TVyXComm& link) {
    TVyTrace::comment(texts::trace::kReadSysAttr);
    setReadStage(job_stage::ReadingSystemAttributes);
    if (cancelled()) return false;
    TVyReadSysAttrCmd read;
    const std::unique_ptr<TVyXResp> reply = link.transact(read);
    auto* attributes = expect<TVySysAttrResp>(reply);
    if (!attributes) return false;
    attributes->decodeInto(*job_.project()->currentPanel());
    // No notification here; the value goes out with the next one, when the messages begin.
    job_.setPercentage(25);
    return true;
}

bool TVyProjectHelper::readMessages(TVyXComm& link) {
    TVyTrace::comment(texts::trace::kReadMessages);
    TVyReadMsgCmd start(read_kind::Start, 0);
    // Only the type of the start reply counts. The reply is a temporary that is gone after this
    // line, so its pointer must not be kept.
    if (!expect<TVyMsgResp>(link.transact(start))) return false;
    setReadStage(job_stage::ReadingMessages);

    TVyPanel& panel = *job_.project()->currentPanel();
    // Taken once before the loop; numbers below it belong to PLC messages, the others to local
    // ones.
    const std::int32_t firstLocal = panel.firstLocalMessageNumber();
    for (int index = 0; index < kMessageRequests; ++index) {
        if (cancelled()) return false;
        job_.postProgress();
        TVyReadMsgCmd read(read_kind::Message, index);
        const std::unique_ptr<TVyXResp> reply = link.transact(read);
        auto* stored = expect<TVyMsgResp>(reply);
        if (!stored) return false;
        // Decoded against the panel from the status ID, because the stored form depends on the
        // model.
        std::optional<TVyMessage> message = stored->decode(panel);
        if (!message) {
            // Too short for this panel's form: refused like any bad frame.
            reportError(comm_texts::kInvalidReplyLength);
            return false;
        }
        // A blank slot decodes with number 0.
        if (message->number() != 0) {
            // Set point models keep the number and kind as decoded.
            if (!panel.isSetPointModel()) {
                const bool plcMessage = message->number() < firstLocal;
                message->setPlcMessage(plcMessage);
                if (!plcMessage) {
                    // Local numbers are turned round to count down from 256: with a first local
                    // number of 200, 200 becomes 256 and 203 becomes 200 - 203 + 256 = 253. The
                    // cast keeps the sum signed.
                    message->setNumber(firstLocal - message->number() +
                                       static_cast<std::int32_t>(kPanelNumberBase));
                }
            }
            panel.messages().push_back(*message);
        }
        // Set before the stage, whose notification carries this text.
        job_.setStatusText(texts::withNumber(texts::kReadingMessage, index));
        setReadStage(job_stage::MessageRead);
    }
    job_.setPercentage(50);
    setReadStage(job_stage::MessagesDone);
    return true;
}

bool TVyProjectHelper::readAddressList(TVyXComm& link) {
    TVyTrace::comment(texts::trace::kReadTags);
    setReadStage(job_stage::Addresses);

    TVyReadTagCmd start(block_phase::Start, 0);
    std::unique_ptr<TVyXResp> reply = link.transact(start);
    auto* block = expect<TVyTagResp>(reply);
    if (!block) return false;
    // The start block has to hold the complete map header. Its count is checked against the limit
    // before more blocks are requested.
    const std::optional<TVyMapHeader> header = decodeMapHeader(block->data());
    if (!header || header->count > kMaxAddressesPerPanel) {
        reportError(comm_texts::kReadAddressesFailed);
        return false;
    }
    const std::size_t entrySize = map_layout::entrySize(header->encodedLength);
    // Collects the entry bytes of all blocks, since an entry may continue in the next one. The
    // header is left out, so entries start at offset 0.
    std::vector<std::uint8_t> kept(block->data().begin() + map_layout::kHeaderSize,
                                   block->data().end());
    // The start block may itself be the last, in which case nothing more is asked for. Data blocks
    // are numbered from 1.
    for (int sequence = 1; !block->isLast(); ++sequence) {
        if (cancelled()) return false;
        TVyReadTagCmd next(block_phase::Data, sequence);
        // Frees the previous reply, and with it the object `block` points to; that is why its
        // bytes were copied and `block` is fetched anew.
        reply = link.transact(next);
        block = expect<TVyTagResp>(reply);
        if (!block) return false;
        kept.insert(kept.end(), block->data().begin(), block->data().end());
        // An empty block that is not the last would go on for ever.
        if (kept.size() / entrySize > kMaxAddressesPerPanel ||
            (block->data().empty() && !block->isLast())) {
            reportError(comm_texts::kReadAddressesFailed);
            return false;
        }
    }

    TVyProject& project = *job_.project();
    // The panel's own length wins over the plug-in's, as the stored entries were encoded with it.
    project.plc().encodedAddressLength = header->encodedLength;
    std::vector<TVyMapEntry> entries;
    // Caught here and turned into an ordinary failure, because an exception that leaves the thread
    // function ends the program.
    try {
        entries = decodeMapEntries(kept, header->encodedLength);
    } catch (const TVyException& e) {
        reportError(e.text());
        return false;
    }
    // Uses the path selectPanelPlc stored; one instance serves the whole list.
    TVyPlcManager2 plugin(project.plc().path, ui_);
    for (const TVyMapEntry& entry : entries) {
        TVyTag tag(&project);
        applyMapEntry(entry, tag);
        // The panel keeps only encoded addresses, so the readable text is rebuilt from the
        // descriptor. An empty result fails the whole read.
        std::string text = plugin.rebuild(tag.descriptor());
        if (text.empty()) {
            ui_.showError(texts::kRebuildFailed);
            // Unlike the unknown device type in runRead, this goes to the progress display as well
            // as to a message box.
            reportError(texts::kRebuildFailed);
            return false;
        }
        tag.setAddressText(std::move(text));
        addressList_.push_back(std::move(tag));
    }
    setReadStage(job_stage::AddressesDone);
    return true;
}

bool TVyProjectHelper::readPlcAttributes(TVyXComm& link) {
    TVyTrace::comment(texts::trace::kReadPlcAttr);
    // Ahead of the stage, so that the notification already shows 75.
    job_.setPercentage(75);
    setReadStage(job_stage::ReadingPlcAttributes);
    if (cancelled()) return false;
    TVyReadPlcAttrCmd read;
    const std::unique_ptr<TVyXResp> reply = link.transact(read);
    auto* attributes = expect<TVyPlcAttrResp>(reply);
    if (!attributes) return false;
    auto& bytes = job_.project()->plc().attributes;
    // Goes behind the header from selectPanelPlc: the reply's first byte lands at index 32. The
    // header must therefore exist before this step, and the step may run only once per header.
    bytes.insert(bytes.end(), attributes->bytes().begin(), attributes->bytes().end());
    job_.setPercentage(100);
    return true;
}

}  // namespace kalvo
