#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/address_list.h"
#include "comm/protocol/panel_replies.h"
#include "comm/link/reply_frame.h"

namespace kalvo {

class TVyCommJob;
class TVyJobClock;
class TVyXComm;
class UserInteraction;
struct TVyBlock;

// Runs one job's sequence on the worker thread: the write of a project, the
// read (for Read and Verify) or the firmware download. Lives for one run.
// Reports through the job; the few message boxes a read shows itself go
// through `ui`.
class TVyProjectHelper {
  public:
    TVyProjectHelper(TVyCommJob& job, UserInteraction& ui, TVyJobClock& clock);
    virtual ~TVyProjectHelper();
    TVyProjectHelper(const TVyProjectHelper&) = delete;
    TVyProjectHelper& operator=(const TVyProjectHelper&) = delete;

    // The sequence of the job's mode.
    void run();
    void runWrite();
    void runRead();
    void runFirmware();

    const AddressList& addressList() const { return addressList_; }

  private:
    // How a block transfer treats its frames.
    struct BlockRules {
        std::uint8_t code = 0;
        bool cancelBeforeStart = false;
        bool cancelBeforeData = false;
        bool cancelBeforeLast = false;
        // Status 0 required, or any acknowledgement.
        bool requireSuccess = false;
        // Runs when a cancel was noticed; the transfer then fails.
        std::function<void()> onCancel;
        // `index` counts the data blocks from 0.
        std::function<void(const TVyBlock& block, std::size_t index)> afterData;
        std::function<void(const TVyBlock& block)> afterLast;
    };

    // Shared by the sequences.
    bool cancelled() const;
    void reportError(const std::string& text);
    void reportBadReply(const TVyXResp* reply);
    // The reply as `Reply`, or null after reporting it as a bad reply.
    template <typename Reply>
    Reply* expect(const std::unique_ptr<TVyXResp>& reply);
    bool acknowledged(const std::unique_ptr<TVyXResp>& reply, bool requireSuccess);
    bool sendBlocks(TVyXComm& link, std::span<const std::uint8_t> data, const BlockRules& rules);
    void addDone(std::uint32_t bytes);
    // A file that would not open, in the platform's words.
    void reportFileError(int error);
    // The bytes of an Intel HEX file loaded at `start`, or nothing after
    // reporting why not: a malformed file as corrupted, one that cannot be
    // read through with `unreadableText`.
    std::optional<std::vector<std::uint8_t>> readHexImage(std::istream& file, std::uint32_t start,
                                                          const char* unreadableText);

    // Write.
    bool clearPanelMemory(TVyXComm& link);
    void handleCancel(TVyXComm& link);
    // True once the user has cancelled, after the panel has been cleared.
    bool stoppedByCancel(TVyXComm& link);
    bool writeMessages(TVyXComm& link);
    bool writeBlankMessages(TVyXComm& link, std::int32_t after, std::int32_t before);
    bool writeSystemMessages(TVyXComm& link);
    bool writeMapData(TVyXComm& link);
    bool writeSystemAttributes(TVyXComm& link);
    bool writeDriverImage(TVyXComm& link, std::span<const std::uint8_t> image);
    bool writePlcAttributes(TVyXComm& link);

    // Read.
    void setReadStage(std::int32_t stage);
    bool selectPanelPlc(std::uint8_t manufacturer, std::uint8_t model);
    bool readSystemAttributes(TVyXComm& link);
    bool readMessages(TVyXComm& link);
    bool readAddressList(TVyXComm& link);
    bool readPlcAttributes(TVyXComm& link);

    // Firmware.
    bool restartPanel(TVyXComm& link);
    bool awaitLoader(TVyXComm& link);
    bool downloadFirmware(TVyXComm& link, std::span<const std::uint8_t> image);

    TVyCommJob& job_;
    UserInteraction& ui_;
    TVyJobClock& clock_;
    TVyPanelReplies replies_;
    AddressList addressList_;
    std::uint32_t total_ = 0;
    std::uint32_t done_ = 0;
};

template <typename Reply>
Reply* TVyProjectHelper::expect(const std::unique_ptr<TVyXResp>& reply) {
    if (auto* typed = dynamic_cast<Reply*>(reply.get())) return typed;
    reportBadReply(reply.get());
    return nullptr;
}

}  // namespace kalvo
