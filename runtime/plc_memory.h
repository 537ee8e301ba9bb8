#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalvo {

// One PLC location a panel uses. Addresses the plug-in encodes to the same
// block share one point, so "N7:0" on line 1 and "n7:0" in a message are one
// value.
struct PlcPoint {
    // As the project spells it where it is first used.
    std::string address;
    // In tag-name mode, the tag the project names it by; empty otherwise.
    std::string tagName;
    // The plug-in's encoded address, as the panel received it.
    std::vector<std::uint8_t> encoded;
    // 0 BCD 16, 1 Binary 16, 2 BCD 32, 3 Binary 32 (the widest of its uses).
    std::int32_t valueKind = 1;
    // Where the panel uses it, in the order of its address list:
    // "Line 1", "Message 3 item 1", "LED word", ...
    std::vector<std::string> uses;
};

// Index of a point in the table the run was built with.
using PointId = std::size_t;

// The PLC side of a test run: raw words by point. A raw word is what the PLC
// holds (BCD kinds hold the BCD code: 1234 is 0x1234). Implemented by the
// virtual table and by a real PLC over a serial line; the runtime knows no
// other. The run calls it from one thread; a memory that fills itself on
// another (a poll thread) guards its table.
class PlcMemory {
  public:
    virtual ~PlcMemory() = default;

    // The point's word, or nothing while the PLC has not given it yet.
    virtual std::optional<std::uint32_t> read(PointId point) const = 0;
    // The panel writes a word (an entered value, a button word).
    virtual void write(PointId point, std::uint32_t raw) = 0;
    // The points the panel needs now (display, LEDs, lamps, release bits); a
    // real PLC polls only these.
    virtual void setWanted(const std::vector<PointId>& points) { (void)points; }
    // Empty while the PLC answers; otherwise the text the display's last
    // line and the window's status show ("PLC not responding").
    virtual std::string fault() const { return {}; }
    // Counts changes of any value or of the fault, so a caller can tell
    // cheaply whether the panel must look again.
    virtual std::uint64_t generation() const = 0;
};

}  // namespace kalvo
