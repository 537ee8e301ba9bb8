#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/plc_memory.h"

namespace kalvo {

// The PLC of a test run without hardware: one word per point, all 0 at the
// start, set by the user (the PLC table, a script) and written by the panel.
class VirtualPlc : public PlcMemory {
  public:
    explicit VirtualPlc(const std::vector<PlcPoint>& points);

    // Takes over the values of `previous` (a run of an earlier program) for
    // the points both know, matched by encoded address.
    void carryOver(const VirtualPlc& previous);
    // The PLC side changes a value (cut to the point's word width).
    void set(PointId point, std::uint32_t raw);

    std::optional<std::uint32_t> read(PointId point) const override;
    void write(PointId point, std::uint32_t raw) override;
    std::uint64_t generation() const override { return generation_; }

  private:
    struct Word {
        std::vector<std::uint8_t> encoded;
        std::uint32_t mask = 0xFFFF;
        std::uint32_t raw = 0;
    };

    std::vector<Word> words_;
    std::uint64_t generation_ = 0;
};

}  // namespace kalvo
