// Which requests a poll makes of the wanted points.
#include "runtime/modbus/read_plan.h"

#include <gtest/gtest.h>

namespace kalvo {
namespace {

constexpr auto HR = ModbusTable::HoldingRegisters;
constexpr auto IR = ModbusTable::InputRegisters;
constexpr auto DI = ModbusTable::DiscreteInputs;

// One request and the ids it serves, ordered by start address and, where starts are equal, shorter
// span first. The order is part of what the test compares.
struct Expected {
    ModbusSpan span;
    std::vector<PointId> points;
};

// Spans are written as slave, table, first address and count; the two limits apply to register
// tables and bit tables separately.
struct PlanCase {
    const char* what;
    std::vector<ModbusSpan> wanted;  // point i is wanted[i]
    int registers;
    int bits;
    std::vector<Expected> plan;
};

// In the first case, the spans at 10, 11 and 12 with counts 1, 1 and 2 join into one request of
// four from 10. With a limit of 4, registers 0 to 3 fill a request, and the pair at 4 starts
// another instead of being split. The 32-bit case has a register limit of only 4, which shows that
// bit requests ignore it.
const PlanCase kPlanCases[] = {
    {"adjacent registers share a request",
     {{1, HR, 12, 2}, {1, HR, 10, 1}, {1, HR, 11, 1}},
     64,
     64,
     {{{1, HR, 10, 4}, {1, 2, 0}}}},
    {"a gap is not read across",
     {{1, HR, 10, 1}, {1, HR, 12, 1}},
     64,
     64,
     {{{1, HR, 10, 1}, {0}}, {{1, HR, 12, 1}, {1}}}},
    {"overlapping spans share their registers",
     {{1, HR, 10, 2}, {1, HR, 11, 1}},
     64,
     64,
     {{{1, HR, 10, 2}, {0, 1}}}},
    {"a request holds no more registers than the setting",
     {{1, HR, 0, 1}, {1, HR, 1, 1}, {1, HR, 2, 1}, {1, HR, 3, 1}, {1, HR, 4, 2}},
     4,
     64,
     {{{1, HR, 0, 4}, {0, 1, 2, 3}}, {{1, HR, 4, 2}, {4}}}},
    {"slaves and tables go apart",
     {{2, HR, 1, 1}, {1, HR, 0, 1}, {1, IR, 1, 1}},
     64,
     64,
     {{{1, IR, 1, 1}, {2}}, {{1, HR, 0, 1}, {1}}, {{2, HR, 1, 1}, {0}}}},
    {"bit words within the coils per request",
     {{1, DI, 16, 16}, {1, DI, 0, 16}},
     4,
     32,
     {{{1, DI, 0, 32}, {1, 0}}}},
    {"bit words beyond the coils per request",
     {{1, DI, 16, 16}, {1, DI, 0, 16}},
     64,
     16,
     {{{1, DI, 0, 16}, {1}}, {{1, DI, 16, 16}, {0}}}},
    {"a span longer than the limit is read whole",
     {{1, DI, 0, 32}, {1, DI, 0, 16}},
     64,
     8,
     {{{1, DI, 0, 32}, {1, 0}}}},
    {"nothing wanted, nothing read", {}, 64, 64, {}},
};

TEST(ReadPlan, GroupsAdjacentSpansWithinTheLimits) {
    for (const PlanCase& c : kPlanCases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<PointId, ModbusSpan>> wanted;
        for (PointId id = 0; id < c.wanted.size(); ++id) wanted.emplace_back(id, c.wanted[id]);
        const std::vector<PlannedRead> plan = planReads(wanted, c.registers, c.bits);
        // A fatal check, because the loop below indexes the expected plan by the actual plan's
        // size.
        ASSERT_EQ(plan.size(), c.plan.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].span, c.plan[i].span) << "request " << i;
            EXPECT_EQ(plan[i].points, c.plan[i].points) << "request " << i;
        }
    }
}

}  // namespace
}  // namespace kalvo
