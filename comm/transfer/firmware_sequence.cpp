// Upgrade Firmware on the worker thread: restart the panel into its loader,
// wait for it with a short read time-out, download the image, give the panel
// time to check it and restart it again.
#include <cerrno>
#include <chrono>
#include <fstream>

#include "comm/protocol/block_transfer.h"
#include "comm/transfer/comm_job.h"
#include "comm/comm_texts.h"
#include "comm/hex/hex_image.h"
#include "comm/transfer/job_clock.h"
#include "comm/protocol/panel_codes.h"
#include "comm/protocol/plain_commands.h"
#include "comm/transfer/project_helper.h"
#include "comm/link/serial_link.h"
#include "comm/protocol/status_id_reply.h"

namespace kalvo {
namespace {

namespace texts = comm_texts;
using std::chrono::milliseconds;

// Gives the panel half a second to go down before the first poll.
constexpr milliseconds kAfterRestart{500};
constexpr int kLoaderPollTimeoutMs = 100;
// With 100 ms spent on each unanswered poll, 500 polls give the loader about 50 seconds to appear.
constexpr int kLoaderPolls = 500;
constexpr milliseconds kAfterDownload{2000};
constexpr int kVerifyingDots = 3;
constexpr milliseconds kPerVerifyingDot{1000};

}  // namespace

void TVyProjectHelper::runFirmware() {
    // Cleared so that a failed open reports its own error and not one left by an earlier call; if
    // it stays 0, reportFileError falls back to a general text.
    errno = 0;
    std::ifstream file(job_.firmwarePath(), std::ios::in | std::ios::binary);
    if (!file) return reportFileError(errno);
    // The whole image is read and checked before the link is opened, so a bad file fails while the
    // panel is still running normally.
    const std::optional<std::vector<std::uint8_t>> image =
        readHexImage(file, TVyExec::kFirmwareStart, texts::kFirmwareFileError);
    if (!image) return;

    TVyXComm link(job_.portName(), job_.linkSpeed(), replies_, job_.project(), job_.currentPanel());
    if (!link.usable()) return reportError(link.errorText());
    job_.setStatusText(texts::kFirmwareInitializing);
    job_.postProgress();
    // A false result here and from the steps below has already been dealt with inside the helper,
    // so the sequence just ends.
    if (!restartPanel(link)) return;
    clock_.wait(kAfterRestart);
    link.setReadTimeout(kLoaderPollTimeoutMs);
    if (!awaitLoader(link)) return;
    // awaitLoader calls configure() itself when it fails, so with this call each way out of the
    // short time-out phase goes through it.
    link.configure();

    job_.setStatusText(texts::kFirmwareDownloading);
    job_.postProgress();
    if (!downloadFirmware(link, *image)) return;
    // Set outright, because the block callback computes its percentage from whole blocks and need
    // not land on exactly 100.
    job_.setPercentage(100);
    job_.setStatusText(texts::kFirmwareDownloading);
    job_.postProgress();
    // From the last acknowledged block on, a cancel no longer stops the sequence: the waits run to
    // their end and the panel is restarted.
    clock_.wait(kAfterDownload);

    job_.setStatusText(texts::kFirmwareVerifying);
    for (int dot = 0; dot < kVerifyingDots; ++dot) {
        // Each pass lengthens the text by one dot and posts it, so the three seconds of waiting
        // show some movement.
        job_.appendStatusText(texts::kFirmwareVerifyingDot);
        job_.postProgress();
        clock_.wait(kPerVerifyingDot);
    }
    job_.setStatusText(texts::kFirmwareRestarting);
    job_.postProgress();
    if (!restartPanel(link)) return;
    job_.setStatusText(texts::kFirmwareDone);
    // Set before the last notification, so that the observer sees the success flag together with
    // the final text.
    job_.setSuccess();
    job_.postProgress();
}

bool TVyProjectHelper::restartPanel(TVyXComm& link) {
    TVyRestartCmd restart;
    // Any standard acknowledgement will do, whatever its status; other replies are reported by
    // acknowledged().
    return acknowledged(link.transact(restart), false);
}

// The panel comes back in its loader; until then its frames go unanswered.
bool TVyProjectHelper::awaitLoader(TVyXComm& link) {
    // Declared outside the loop so that the last poll's reply is still there to be reported when
    // the polls run out.
    std::unique_ptr<TVyXResp> reply;
    for (int poll = 0; poll < kLoaderPolls; ++poll) {
        // Five hundred polls are a long wait: a cancel ends it.
        if (cancelled()) {
            link.configure();
            return false;
        }
        TVyStatusIdCmd statusId;
        reply = link.transact(statusId);
        if (dynamic_cast<const TVyStatusIdResp*>(reply.get())) return true;
    }
    reportBadReply(reply.get());
    link.configure();
    return false;
}

bool TVyProjectHelper::downloadFirmware(TVyXComm& link, std::span<const std::uint8_t> image) {
    BlockRules rules;
    rules.code = command_code::LoadFirmware;
    // A cancel is tested before each frame, whatever its phase, and each frame must be answered
    // with status 0.
    rules.cancelBeforeStart = rules.cancelBeforeData = rules.cancelBeforeLast = true;
    rules.requireSuccess = true;
    rules.afterData = [&](const TVyBlock&, std::size_t index) {
        // The index counts from 0, so one more block than the index has been sent: after index 2
        // of an image of four full blocks, three are sent and the display shows 75.
        const auto sent = static_cast<std::uint32_t>(kBlockSize * index + kBlockSize);
        job_.setPercentage(static_cast<std::int32_t>(sent * 100 / image.size()));
        job_.setStatusText(texts::kFirmwareDownloading);
        job_.postProgress();
    };
    return sendBlocks(link, image, rules);
}

}  // namespace kalvo
