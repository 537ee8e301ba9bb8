#pragma once

#include <memory>
#include <string>

#include "model/panel_catalog.h"

namespace kalvo {
class TVyPanel;
class TVyProject;
}  // namespace kalvo

namespace kalvo::test {

inline constexpr char kPlcName[] = "Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A";

// A single-panel project of `model` with every panel-level address set
// ("B3:0" buttons, "B3:1" LEDs, "N7:1".."N7:4" lines, "N7:20" password
// register, "N7:21" annunciator), button actions and LED controls 0, 1, 2,
// 0, 1, and messages that use every column:
//   PLC 7  "Speed 111 rpm"     item 1 N7:10 read/write (local password on VyDuoP)
//   PLC 8  "Temp 222. 333"     item 1 N7:11 read only with decimal point N7:12
//                              (PLC password on VyDuoP), item 2 N7:13 binary
//   PLC 9  "Flow 444"          item 3 N7:14 ... as "\xFD" markers
//   local folder "Setup" (level 1), folder "Motors" (level 2), message
//   "Start 11" (level 3, item 1 N7:15)
// On the set-point panel the messages are set-point values of kinds 2 and 3
// with a fixed decimal point instead.
std::unique_ptr<TVyProject> documentedProject(PANEL_TYPE model);

// A single-panel VyDuo project with `count` PLC messages "Message 111",
// numbered from 1, each with data item 1 at "N7:<number>".
std::unique_ptr<TVyProject> manyMessagesProject(int count);

// A multi-panel project: panels of the given models on ports `ports`, added
// in the order given.
std::unique_ptr<TVyProject> multiPanelProject(
    std::initializer_list<std::pair<int, PANEL_TYPE>> portsAndModels);

}  // namespace kalvo::test
