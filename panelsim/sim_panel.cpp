/*
 * Plays the panel's end of the protocol: answer() looks the command code up in kRoutes, runs the
 * handler if the current mode allows it and returns the reply frame. The message, map and
 * attribute writes check their data before storing it, so a refusal leaves the old data in place.
 * A change to the stored program, identity or firmware raises a flag that takeChanged() collects.
 * Block loads gather in three receivers and read-outs keep their own progress fields;
 * forgetTransfers() drops both. Load Firmware and Restart together take the panel from its loader
 * back to normal mode.
 */
#include "sim_panel.h"

#include <algorithm>
#include <utility>

#include "comm/protocol/block_transfer.h"
#include "comm/protocol/map_data.h"
#include "comm/protocol/message_codec.h"
#include "comm/protocol/message_reply.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/payload_frames.h"
#include "comm/protocol/plc_attr_codec.h"
#include "comm/protocol/read_commands.h"
#include "comm/protocol/std_reply.h"
#include "comm/protocol/sys_attr_codec.h"
#include "comm/protocol/tag_reply.h"
#include "comm/protocol/wire_bytes.h"
#include "model/panel.h"
#include "sim_status.h"

namespace kalvo {
namespace {

// Far more than any driver image or firmware; only a runaway transfer meets it.
constexpr std::size_t kTransferCapacity = 1 << 20;
constexpr std::size_t kBytesPerKb = 1024;
// The index is one byte: the read-out reaches message 256 as index 0 right
// after 255. Index 0 anywhere else asks for message 0, which no panel holds.
constexpr int kIndexZeroMessage = TVySimMemory::kLastUserMessageNumber;
// Below kFirstMessageNumber, so writeMessage() refuses to store under it and a read of it gives a
// blank message.
constexpr int kNoMessage = 0;
constexpr std::uint8_t kLastIndex = 0xFF;

// Map data whose header names exactly the entries that follow it.
bool wholeEntries(std::span<const std::uint8_t> map) {
    const std::optional<TVyMapHeader> header = decodeMapHeader(map);
    return header && map.size() - map_layout::kHeaderSize ==
                         header->count * map_layout::entrySize(header->encodedLength);
}

}  // namespace

// The two flags say whether a command is known in normal mode and in the loader. Status ID and
// Restart work in both; Load Firmware needs the loader, so a download from normal mode has to
// begin with a Restart.
const TVySimPanel::Route TVySimPanel::kRoutes[] = {
    {command_code::ClearMemory, &TVySimPanel::clearMemory, true, false},
    {command_code::StatusId, &TVySimPanel::statusId, true, true},
    {command_code::ReadMessage, &TVySimPanel::readMessage, true, false},
    {command_code::WriteMessage, &TVySimPanel::writeMessage, true, false},
    {command_code::ReadTags, &TVySimPanel::readTags, true, false},
    {command_code::WriteTags, &TVySimPanel::writeTags, true, false},
    {command_code::ReadSystemAttributes, &TVySimPanel::readSystemAttributes, true, false},
    {command_code::WriteSystemAttributes, &TVySimPanel::writeSystemAttributes, true, false},
    {command_code::LoadPlcDriver, &TVySimPanel::loadPlcDriver, true, false},
    {command_code::ReadPlcAttributes, &TVySimPanel::readPlcAttributes, true, false},
    {command_code::WritePlcAttributes, &TVySimPanel::writePlcAttributes, true, false},
    {command_code::LoadFirmware, &TVySimPanel::loadFirmware, false, true},
    {command_code::Restart, &TVySimPanel::restart, true, true},
};

TVySimPanel::TVySimPanel(const TVySimConfig& config)
    : config_(config),
      identity_(config.identity),
      mapReceiver_(kTransferCapacity),
      driverReceiver_(kTransferCapacity),
      firmwareReceiver_(kTransferCapacity) {
    // Must be set before powerOn(), which derives the starting mode from it.
    firmware_.intact = !config.startInLoader;
    powerOn();
}

// Leaves the identity, stored program, project hint and changed flag alone; only the running state
// starts afresh. Any restart silence still left is dropped, so the next frame is answered.
void TVySimPanel::powerOn() {
    loader_ = !firmware_.intact;
    downloadDone_ = false;
    silentFrames_ = 0;
    forgetTransfers();
}

void TVySimPanel::restore(const TVyStatusIdFields& identity, TVySimMemory memory,
                          TVySimFirmware firmware) {
    identity_ = identity;
    memory_ = std::move(memory);
    firmware_ = std::move(firmware);
    // Comes last because the mode depends on the firmware just restored. The changed flag is not
    // raised here.
    powerOn();
}

bool TVySimPanel::takeChanged() {
    return std::exchange(changed_, false);
}

TVySimPanel::Bytes TVySimPanel::acknowledgement(std::uint8_t code, std::uint8_t status) {
    return buildReplyFrame(reply_code::Acknowledge, encodeStdReply(code, status));
}

// The frame must at least reach its code byte, which is read without a length test.
std::optional<TVySimPanel::Bytes> TVySimPanel::answer(std::span<const std::uint8_t> frame) {
    // The silence is counted in frames, not in time: with restartSilence 2 the next two frames are
    // neither answered nor carried out, and the third is handled normally.
    if (silentFrames_ > 0) {
        --silentFrames_;
        return std::nullopt;
    }
    const std::uint8_t code = frame[frame::kOffsetCode];
    const auto route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                    [code](const Route& r) { return r.code == code; });
    // The test for the end of the table must come first, since the mode test reads through the
    // iterator.
    if (route == std::end(kRoutes) || !(loader_ ? route->loader : route->normal)) {
        return acknowledgement(code, sim_status::kUnknownCommand);
    }
    return (this->*route->handler)(code, framePayload(frame));
}

bool TVySimPanel::setPointPanel() const {
    return identity_.model == panel_model::VySP;
}

// The replaced bytes must already be part of programSize(), or the unsigned subtraction could
// wrap. With 32 KB the limit is 32768 bytes: at 32700 stored, replacing 100 bytes by 168 just
// fits, by 169 does not.
bool TVySimPanel::fits(std::size_t replaced, std::size_t added) const {
    return memory_.programSize() - replaced + added <= identity_.memoryKb * kBytesPerKb;
}

// Stored data stays; only the progress of read-outs and half-received loads goes.
void TVySimPanel::forgetTransfers() {
    lastMessageIndex_.reset();
    tagReadOut_ = false;
    mapReceiver_.reset();
    driverReceiver_.reset();
    firmwareReceiver_.reset();
}

// The identity and the firmware stay. A map or driver load that was under way has to begin again
// with its start frame.
TVySimPanel::Bytes TVySimPanel::clearMemory(std::uint8_t code, std::span<const std::uint8_t>) {
    memory_.clear();
    forgetTransfers();
    changed();
    return acknowledgement(code, sim_status::kOk);
}

// The hint counts only while the panel is empty and in normal mode, and only the model and the two
// PLC codes are taken over. They become part of the identity, so they remain after the hint is
// withdrawn.
TVySimPanel::Bytes TVySimPanel::statusId(std::uint8_t, std::span<const std::uint8_t>) {
    if (hint_ && !memory_.holdsProgram() && !loader_) {
        // Kept for comparison, so that repeated queries under the same hint do not raise the
        // changed flag again.
        const TVyStatusIdFields before = identity_;
        identity_.model = hint_->model;
        identity_.plcMfgCode = hint_->plcMfgCode;
        identity_.plcModelCode = hint_->plcModelCode;
        if (identity_.model != before.model || identity_.plcMfgCode != before.plcMfgCode ||
            identity_.plcModelCode != before.plcModelCode) {
            changed();
        }
    }
    return buildReplyFrame(reply_code::StatusId, encodeStatusId(identity_));
}

// The blank takes the layout of the current model and is not stored, so reading an empty panel
// leaves it empty.
TVySimPanel::Bytes TVySimPanel::storedMessageOrBlank(int number) const {
    const auto stored = memory_.messages.find(number);
    if (stored != memory_.messages.end()) return stored->second;
    return encodeBlankMessage(number, setPointPanel());
}

TVySimPanel::Bytes TVySimPanel::readMessage(std::uint8_t code,
                                            std::span<const std::uint8_t> payload) {
    const std::optional<TVyReadRequest> request = decodeReadRequest(payload);
    if (!request) return acknowledgement(code, sim_status::kBadLength);
    const std::uint8_t index = request->first;
    const std::uint8_t kind = request->second;
    // Refused before the read-out state is touched, so a bad request does not disturb a read-out
    // under way.
    if (kind != read_kind::Start && kind != read_kind::Message) {
        return acknowledgement(code, sim_status::kBadField);
    }
    // Message 256 comes last, after 255, so a read-out gives the messages in
    // ascending numbers and a full panel reads back as it was written.
    const bool wrapped =
        kind == read_kind::Message && index == 0 && lastMessageIndex_ == kLastIndex;
    // After index 255, index 0 gives message 256; after 254 it gives a blank message 0. A start
    // request with index 0 asks for message 0 too.
    const int number = index != 0 ? index : wrapped ? kIndexZeroMessage : kNoMessage;
    if (kind == read_kind::Start) {
        lastMessageIndex_.reset();
    } else {
        // Updated only after the wrap test above, which needs the index of the previous request.
        lastMessageIndex_ = index;
    }
    const Bytes stored = storedMessageOrBlank(number);
    // The reply echoes the index as asked, so message 256 goes out under index 0.
    return buildReplyFrame(reply_code::Message, encodeMessageReply(stored, index));
}

TVySimPanel::Bytes TVySimPanel::writeMessage(std::uint8_t code,
                                             std::span<const std::uint8_t> payload) {
    // The valid size depends on the model, so a message laid out for a set-point panel is measured
    // against a different layout from one for the other models.
    if (payload.size() != message_layout::size(setPointPanel())) {
        return acknowledgement(code, sim_status::kBadLength);
    }
    const int number = wire::getU16(payload, 0);
    if (number < TVySimMemory::kFirstMessageNumber || number > TVySimMemory::kLastMessageNumber) {
        return acknowledgement(code, sim_status::kBadMessageNumber);
    }
    // Looking the number up creates an empty entry when it is new, so a first write counts as
    // replacing 0 bytes.
    Bytes& slot = memory_.messages[number];
    if (!fits(slot.size(), payload.size())) {
        // Takes back the entry just created; left behind, it would make holdsProgram() true for a
        // message that was refused. An existing message keeps its old contents.
        if (slot.empty()) memory_.messages.erase(number);
        return acknowledgement(code, sim_status::kNoSpace);
    }
    slot.assign(payload.begin(), payload.end());
    changed();
    return acknowledgement(code, sim_status::kOk);
}

TVySimPanel::Bytes TVySimPanel::mapDataToServe() const {
    if (!memory_.mapData.empty()) return memory_.mapData;
    // No addresses, in the length of the panel's PLC driver.
    return Bytes{0, 0, config_.emptyMapAddressLength};
}

// The sequence number alone picks the block, so asking for the same block twice gives the same
// bytes. A map of 120 bytes goes out as 0 to 49 for the start request, 50 to 99 for sequence 1,
// and 100 to 119, marked as last, for sequence 2.
TVySimPanel::Bytes TVySimPanel::readTags(std::uint8_t code, std::span<const std::uint8_t> payload) {
    const std::optional<TVyReadRequest> request = decodeReadRequest(payload);
    if (!request) return acknowledgement(code, sim_status::kBadLength);
    const std::uint8_t sequence = request->first;
    const std::uint8_t phase = request->second;
    if (phase == block_phase::Start) {
        tagReadOut_ = true;
    } else if (phase != block_phase::Data) {
        return acknowledgement(code, sim_status::kBadField);
    } else if (!tagReadOut_) {
        return acknowledgement(code, sim_status::kDumpNotStarted);
    }
    // The start request is answered with the first block, and block k holds
    // bytes 50k up to 50k + 50.
    const std::size_t block = phase == block_phase::Start ? 0 : sequence;
    const Bytes data = mapDataToServe();
    const std::size_t start = block * kBlockSize;
    // A map of exactly 100 bytes ends with block 1, so block 2 is refused instead of being sent
    // empty.
    if (start > data.size() || (start == data.size() && start != 0)) {
        return acknowledgement(code, sim_status::kBadField);
    }
    const std::size_t end = std::min(start + kBlockSize, data.size());
    const bool last = end == data.size();
    // A map that fits one block, such as the three bytes of an empty panel, has its start request
    // answered with the last phase straight away.
    const std::uint8_t replyPhase = last ? block_phase::Last : phase;
    const std::span<const std::uint8_t> part(data.data() + start, end - start);
    return buildReplyFrame(reply_code::Tags, encodeTagReply(sequence, replyPhase, part));
}

TVySimPanel::Bytes TVySimPanel::writeTags(std::uint8_t code,
                                          std::span<const std::uint8_t> payload) {
    // The stored map is replaced only after both tests, so a load that fails either of them leaves
    // the previous map readable.
    return acknowledgement(code, mapReceiver_.take(payload, [this](Bytes&& map) {
        if (!wholeEntries(map)) return sim_status::kBadLoadFormat;
        if (!fits(memory_.mapData.size(), map.size())) return sim_status::kNoSpace;
        memory_.mapData = std::move(map);
        changed();
        return sim_status::kOk;
    }));
}

// The blank set is built for the current model on each request and never stored, so the panel
// still counts as empty afterwards.
TVySimPanel::Bytes TVySimPanel::readSystemAttributes(std::uint8_t, std::span<const std::uint8_t>) {
    if (!memory_.systemAttributes.empty()) {
        return buildReplyFrame(reply_code::SystemAttributes, memory_.systemAttributes);
    }
    // Nothing written yet: the attributes of a panel with nothing set.
    const TVyPanel blank(nullptr, identity_.model);
    return buildReplyFrame(reply_code::SystemAttributes, encodeSystemAttributes(blank));
}

TVySimPanel::Bytes TVySimPanel::writeSystemAttributes(std::uint8_t code,
                                                      std::span<const std::uint8_t> payload) {
    if (payload.size() != sys_attr_layout::kSize) {
        return acknowledgement(code, sim_status::kBadLength);
    }
    // A first write replaces 0 bytes; a rewrite of the same size adds nothing to the total.
    if (!fits(memory_.systemAttributes.size(), payload.size())) {
        return acknowledgement(code, sim_status::kNoSpace);
    }
    memory_.systemAttributes.assign(payload.begin(), payload.end());
    changed();
    return acknowledgement(code, sim_status::kOk);
}

TVySimPanel::Bytes TVySimPanel::loadPlcDriver(std::uint8_t code,
                                              std::span<const std::uint8_t> payload) {
    // There is no fits() test because programSize() leaves the driver image out; the receiver's
    // capacity is the bound here.
    return acknowledgement(code, driverReceiver_.take(payload, [this](Bytes&& image) {
        memory_.driverImage = std::move(image);
        changed();
        return sim_status::kOk;
    }));
}

// Without a stored block the reply carries an empty one; the request is not refused.
TVySimPanel::Bytes TVySimPanel::readPlcAttributes(std::uint8_t, std::span<const std::uint8_t>) {
    return buildReplyFrame(reply_code::PlcAttributes, encodePlcAttrReply(memory_.plcAttributes));
}

TVySimPanel::Bytes TVySimPanel::writePlcAttributes(std::uint8_t code,
                                                   std::span<const std::uint8_t> payload) {
    std::optional<TVyPlcAttrBlock> decoded = decodePlcAttrCommand(payload);
    // The block opens with its own length, low byte first, and that length includes its two bytes:
    // a 12-byte block begins 12, 0.
    if (!decoded || wire::getU16Le(decoded->block, 0) != decoded->block.size()) {
        return acknowledgement(code, sim_status::kBadLength);
    }
    if (!decoded->checksumOk) return acknowledgement(code, sim_status::kBadField);
    // A block the read-back reply could not carry is refused now.
    if (encodePlcAttrReply(decoded->block).size() > kMaxReplyPayload) {
        return acknowledgement(code, sim_status::kBadLength);
    }
    if (!fits(memory_.plcAttributes.size(), decoded->block.size())) {
        return acknowledgement(code, sim_status::kNoSpace);
    }
    memory_.plcAttributes = std::move(decoded->block);
    changed();
    return acknowledgement(code, sim_status::kOk);
}

// The start frame marks the firmware as not intact and the completed image makes it intact again.
// The panel stays in its loader even then, until a Restart finds downloadDone_ set.
TVySimPanel::Bytes TVySimPanel::loadFirmware(std::uint8_t code,
                                             std::span<const std::uint8_t> payload) {
    const std::uint8_t status = firmwareReceiver_.take(payload, [this](Bytes&& image) {
        firmware_.image = std::move(image);
        firmware_.intact = true;
        downloadDone_ = true;
        // New firmware starts with an empty memory.
        memory_.clear();
        changed();
        return sim_status::kOk;
    });
    // Only the flag drops here; the old image bytes stay until a complete one replaces them. A
    // power-on before that lands in the loader. A second start frame finds the flag already down
    // and reports no new change.
    if (firmwareReceiver_.startedNew() && firmware_.intact) {
        // From the start frame on, the old firmware is gone.
        firmware_.intact = false;
        changed();
    }
    return acknowledgement(code, status);
}

// A full update runs Restart into the loader, Load Firmware to its last block, then Restart into
// normal mode. Without a download, a Restart in the loader stays there even if the firmware is
// intact; powerOn() is then the way out.
TVySimPanel::Bytes TVySimPanel::restart(std::uint8_t code, std::span<const std::uint8_t>) {
    Bytes reply = acknowledgement(code, sim_status::kOk);
    // A restart enters the loader; the loader hands over to the firmware
    // only after a complete download.
    if (!loader_) {
        loader_ = true;
    } else if (downloadDone_) {
        loader_ = false;
    }
    downloadDone_ = false;
    forgetTransfers();
    // Set after the reply is built, so the Restart itself is acknowledged and the silence begins
    // with the next frame.
    silentFrames_ = config_.restartSilence;
    return reply;
}

}  // namespace kalvo
