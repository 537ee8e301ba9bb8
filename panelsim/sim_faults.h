#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kalvo {

// A fault the simulated panel injects on request.
struct TVySimFault {
    enum class Kind {
        Silence,      // the frame goes unanswered (and is not carried out)
        Noise,        // stray bytes before the reply
        BadChecksum,  // the reply's checksum is wrong
        BadLength,    // the reply's length byte is 70
        ErrorStatus,  // the command is refused with `status`
        Disconnect,   // the panel drops off the line before answering
    };

    Kind kind = Kind::Silence;
    // Only frames with this command code count; any frame when none.
    std::optional<std::uint8_t> command;
    // Frames that count but pass untouched before the fault strikes.
    int after = 0;
    // Frames it strikes then; 0 strikes every one from then on.
    int times = 1;
    std::uint8_t status = 0;

    bool operator==(const TVySimFault&) const = default;
};

// The faults armed on one panel, in the order they were added. A retry is a
// frame like any other: a fault with times 1 lets the link's retry through.
class TVySimFaultPlan {
  public:
    void add(const TVySimFault& fault);
    void clear();
    bool empty() const { return armed_.empty(); }

    // The fault that strikes a frame with `code`: the first armed one whose
    // turn it is. Every fault the frame counts for moves on.
    std::optional<TVySimFault> strike(std::uint8_t code);

  private:
    struct Armed {
        TVySimFault fault;
        int seen = 0;
        int struck = 0;
    };
    std::vector<Armed> armed_;
};

}  // namespace kalvo
