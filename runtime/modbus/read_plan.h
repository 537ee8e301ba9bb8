#pragma once

#include <utility>
#include <vector>

#include "runtime/modbus/modbus_target.h"

namespace kalvo {

// One read request of a poll and the points whose spans it covers.
struct PlannedRead {
    ModbusSpan span;
    std::vector<PointId> points;
};

// The reads that fetch every given point. Spans of one slave and table that
// touch or overlap share a request while it stays within the per-request
// limit (a span longer than the limit is read whole, with what it covers);
// a gap is never read across, since the PLC may refuse an address nobody
// asked for.
std::vector<PlannedRead> planReads(std::vector<std::pair<PointId, ModbusSpan>> wanted,
                                   int registersPerRequest, int bitsPerRequest);

}  // namespace kalvo
