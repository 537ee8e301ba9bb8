#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "block_receiver.h"
#include "comm/protocol/status_id.h"
#include "sim_config.h"
#include "sim_memory.h"

namespace kalvo {

// The model and PLC of the project about to be written; an empty panel
// takes them on when asked for its status ID.
struct TVySimProjectHint {
    PANEL_TYPE model = 0;
    std::uint8_t plcMfgCode = 0;
    std::uint8_t plcModelCode = 0;

    bool operator==(const TVySimProjectHint&) const = default;
};

// A panel built from the protocol: takes one command frame (checksum
// already tested), carries it out and gives the reply frame. In normal mode
// it knows the project commands; in its loader only Status ID, Load
// Firmware and Restart. Not thread-safe: the simulator serialises it.
class TVySimPanel {
  public:
    using Bytes = std::vector<std::uint8_t>;

    explicit TVySimPanel(const TVySimConfig& config = {});

    // None while the panel restarts and hears nothing.
    std::optional<Bytes> answer(std::span<const std::uint8_t> frame);
    // The acknowledgement of a command with `code` carrying `status`.
    static Bytes acknowledgement(std::uint8_t code, std::uint8_t status);

    // Power on: whatever was under way is forgotten; the panel starts in
    // its loader when its firmware is not intact.
    void powerOn();
    void setProjectHint(const std::optional<TVySimProjectHint>& hint) { hint_ = hint; }

    // True once after anything that a memory file keeps has changed.
    bool takeChanged();

    const TVyStatusIdFields& identity() const { return identity_; }
    const TVySimMemory& memory() const { return memory_; }
    const TVySimFirmware& firmware() const { return firmware_; }
    bool loaderMode() const { return loader_; }
    // For restoring a kept panel.
    void restore(const TVyStatusIdFields& identity, TVySimMemory memory, TVySimFirmware firmware);

  private:
    using Handler = Bytes (TVySimPanel::*)(std::uint8_t code, std::span<const std::uint8_t>);
    struct Route {
        std::uint8_t code;
        Handler handler;
        bool normal;
        bool loader;
    };
    static const Route kRoutes[];

    Bytes clearMemory(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes statusId(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes readMessage(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes writeMessage(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes readTags(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes writeTags(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes readSystemAttributes(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes writeSystemAttributes(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes loadPlcDriver(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes readPlcAttributes(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes writePlcAttributes(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes loadFirmware(std::uint8_t code, std::span<const std::uint8_t> payload);
    Bytes restart(std::uint8_t code, std::span<const std::uint8_t> payload);

    bool setPointPanel() const;
    // True when replacing `replaced` stored bytes by `added` fits the memory.
    bool fits(std::size_t replaced, std::size_t added) const;
    Bytes storedMessageOrBlank(int number) const;
    Bytes mapDataToServe() const;
    void forgetTransfers();
    void changed() { changed_ = true; }

    TVySimConfig config_;
    TVyStatusIdFields identity_;
    TVySimMemory memory_;
    TVySimFirmware firmware_;
    std::optional<TVySimProjectHint> hint_;
    bool loader_ = false;
    bool downloadDone_ = false;
    int silentFrames_ = 0;
    bool changed_ = false;
    // Read-outs under way.
    std::optional<std::uint8_t> lastMessageIndex_;
    bool tagReadOut_ = false;
    TVySimBlockReceiver mapReceiver_;
    TVySimBlockReceiver driverReceiver_;
    TVySimBlockReceiver firmwareReceiver_;
};

}  // namespace kalvo
