#pragma once

#include <vector>

#include "runtime/plc_memory.h"

namespace kalvo {
class TVyPanel;
}

namespace kalvo::test {

// The point table of a panel as a test run builds it: one point per encoded
// address in the order of the panel's address list, with the uses "Message
// 3 item 1", "LED word", "Button word", "Line 1", ... and the widest kind.
std::vector<PlcPoint> panelPoints(const TVyPanel& panel);

}  // namespace kalvo::test
