#pragma once

#include <string>

namespace kalvo {
class TVyProject;
}

namespace kalvo::bench {

// Items-2 messages so that each panel reaches the 300-address limit:
// 6 fixed addresses + 256 data items 1 + 38 data items 2.
inline constexpr int kItem2Messages = 38;

// The largest project the program allows: five four-line panels behind the
// multiplexer, each with all fixed addresses and 256 PLC messages holding
// 300 addresses. Addresses are Orvane's ("N7:0" ...); the PLC choice names
// the plug-in at `plcPath` with the codes given.
void fillMaximalProject(TVyProject& project, const std::string& plcName, const std::string& plcPath,
                        int mfgCode, int modelCode);

}  // namespace kalvo::bench
