/*
 * Sorts the wanted spans by slave, table and start, then walks them once, either growing the last
 * request of the plan or opening a new one.
 */
#include "runtime/modbus/read_plan.h"

#include <algorithm>
#include <tuple>

namespace kalvo {

std::vector<PlannedRead> planReads(std::vector<std::pair<PointId, ModbusSpan>> wanted,
                                   int registersPerRequest, int bitsPerRequest) {
    std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) {
        return std::tuple(a.second.slave, a.second.table, a.second.start, a.second.count) <
               std::tuple(b.second.slave, b.second.table, b.second.start, b.second.count);
    });
    std::vector<PlannedRead> plan;
    for (const auto& [point, span] : wanted) {
        if (!plan.empty()) {
            ModbusSpan& last = plan.back().span;
            // Both counts enter the limit so that an overlong span can still take in those inside
            // it. With 10 registers per request, 0-7 and 8-11 would need 12 and stay apart.
            const std::uint32_t limit =
                std::max({static_cast<std::uint32_t>(last.inBitTable() ? bitsPerRequest
                                                                       : registersPerRequest),
                          std::uint32_t{last.count}, std::uint32_t{span.count}});
            // The later of the two ends, since a span lying inside the last request must not
            // shorten it.
            const std::uint32_t end = std::max(last.end(), span.end());
            if (span.slave == last.slave && span.table == last.table && span.start <= last.end() &&
                end - last.start <= limit) {
                last.count = static_cast<std::uint16_t>(end - last.start);
                plan.back().points.push_back(point);
                continue;
            }
        }
        plan.push_back({span, {point}});
    }
    return plan;
}

}  // namespace kalvo
