/*
 * Holds what the write, read and firmware sequences have in common: choosing the sequence, judging
 * replies, sending data in blocks, counting progress and loading hex files. The steps return false
 * or nothing on failure and have by then reported the reason through the job, unless a cancel
 * explains it. Callers therefore only pass the failure on and must not report it a second time.
 */
#include "comm/transfer/project_helper.h"

#include <system_error>

#include "comm/protocol/block_transfer.h"
#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "comm/protocol/error_reply.h"
#include "comm/hex/hex_image.h"
#include "comm/protocol/panel_codes.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/std_reply.h"

namespace kalvo {

TVyProjectHelper::TVyProjectHelper(TVyCommJob& job, UserInteraction& ui, TVyJobClock& clock)
    : job_(job), ui_(ui), clock_(clock) {}

TVyProjectHelper::~TVyProjectHelper() = default;

void TVyProjectHelper::run() {
    switch (job_.mode()) {
        case TVyJobMode::Write:
            runWrite();
            break;
        case TVyJobMode::Read:
            runRead();
            break;
        case TVyJobMode::Firmware:
            runFirmware();
            break;
    }
}

bool TVyProjectHelper::cancelled() const {
    return job_.cancelled();
}

void TVyProjectHelper::reportError(const std::string& text) {
    job_.postError(text);
}

void TVyProjectHelper::reportBadReply(const TVyXResp* reply) {
    // Tested before the cancel flag, so an error the panel names is shown even after a cancel.
    if (auto* error = dynamic_cast<const TVyErrorResp*>(reply)) {
        reportError(error->errorText());
        return;
    }
    // A cancel explains whatever else came back.
    if (cancelled()) return;
    // An acknowledgement gets here when its status was a refusal, or when the caller expected
    // another type of reply.
    if (auto* ack = dynamic_cast<const TVyStdResp*>(reply)) {
        reportError(ack->errorText());
        return;
    }
    reportError(comm_texts::kUnknownError);
}

bool TVyProjectHelper::acknowledged(const std::unique_ptr<TVyXResp>& reply, bool requireSuccess) {
    auto* ack = dynamic_cast<const TVyStdResp*>(reply.get());
    // Without requireSuccess an acknowledgement with a nonzero status passes as well; with it,
    // only status 0 does.
    if (ack && (!requireSuccess || ack->succeeded())) return true;
    reportBadReply(reply.get());
    return false;
}

bool TVyProjectHelper::sendBlocks(TVyXComm& link, std::span<const std::uint8_t> data,
                                  const BlockRules& rules) {
    // Counts data blocks alone, so afterData sees 0 for the first one although a start block went
    // before it.
    std::size_t dataIndex = 0;
    for (const TVyBlock& block : planBlockTransfer(data.size())) {
        const bool testsCancel = block.phase == block_phase::Start  ? rules.cancelBeforeStart
                                 : block.phase == block_phase::Data ? rules.cancelBeforeData
                                                                    : rules.cancelBeforeLast;
        // The flag is tested between frames, never within one, so each command sent has had its
        // reply judged before the transfer stops.
        if (testsCancel && cancelled()) {
            if (rules.onCancel) rules.onCancel();
            return false;
        }
        TVyBlockCmd command(rules.code, block.phase, data, block.sequence, block.start, block.end);
        if (!acknowledged(link.transact(command), rules.requireSuccess)) return false;
        // The callbacks run after the acknowledgement, so progress covers only blocks the panel
        // has taken.
        if (block.phase == block_phase::Data && rules.afterData)
            rules.afterData(block, dataIndex++);
        if (block.phase == block_phase::Last && rules.afterLast) rules.afterLast(block);
    }
    return true;
}

void TVyProjectHelper::addDone(std::uint32_t bytes) {
    done_ += bytes;
    // With nothing to send the job counts as complete, which also avoids dividing by zero.
    // Otherwise 100 of 400 bytes give 25. The new value is shown with the next notification.
    job_.setPercentage(total_ == 0 ? 100 : static_cast<std::int32_t>(done_ * 100 / total_));
}

void TVyProjectHelper::reportFileError(int error) {
    reportError(error != 0 ? std::generic_category().message(error) : comm_texts::kFileOpenFailed);
}

std::optional<std::vector<std::uint8_t>> TVyProjectHelper::readHexImage(
    std::istream& file, std::uint32_t start, const char* unreadableText) {
    try {
        // A file that was read but is not valid and one that threw while being read get different
        // texts; both return nothing.
        TVyExec hex(file, start);
        if (hex.valid()) return hex.image();
        reportError(comm_texts::kFileCorrupted);
    } catch (const TVyExec::ReadError&) {
        reportError(unreadableText);
    }
    return std::nullopt;
}

}  // namespace kalvo
