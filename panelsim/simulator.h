#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "command_parser.h"
#include "sim_config.h"
#include "sim_faults.h"
#include "sim_panel.h"

namespace kalvo {

// What goes back on the line after a byte came in.
struct TVySimAnswer {
    std::vector<std::uint8_t> bytes;
    // The panel has dropped off the line: nothing more comes from it.
    bool hangUp = false;
};

// The simulated panel as its line sees it: bytes in, reply bytes out, with
// the faults armed on it. It may keep its memory in a file, written after
// every change. Thread-safe; the transports (an in-process port, a
// pseudo-terminal) own the timing.
class TVySimulator {
  public:
    explicit TVySimulator(const TVySimConfig& config = {});

    // Restores the panel from `path` when that holds a memory file, and
    // keeps every later change there.
    void keepMemoryIn(const std::string& path);
    // Writes the memory file now; false when it cannot be written.
    bool keepMemoryNow();

    // Takes one byte; the answer is empty until a command frame is complete.
    TVySimAnswer takeByte(std::uint8_t byte);

    void addFault(const TVySimFault& fault);
    void clearFaults();
    void setProjectHint(const std::optional<TVySimProjectHint>& hint);
    // Switches the panel off and on: transfers under way are forgotten.
    void powerCycle();

    TVyStatusIdFields identity() const;
    TVySimMemory memory() const;
    TVySimFirmware firmware() const;
    bool loaderMode() const;
    // Command codes of the frames received whole, in order (retries too).
    std::vector<std::uint8_t> receivedCommands() const;
    int droppedFrames() const;
    // False when the last attempt to keep the memory failed.
    bool memoryKept() const;

  private:
    TVySimAnswer answerFrame(std::span<const std::uint8_t> frame);
    void keepIfChanged();
    void keep();

    mutable std::mutex lock_;
    TVySimPanel panel_;
    TVySimCommandParser parser_;
    TVySimFaultPlan faults_;
    std::vector<std::uint8_t> received_;
    std::string memoryPath_;
    bool memoryKept_ = true;
};

}  // namespace kalvo
