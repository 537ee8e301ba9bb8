#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kalvo {
class TVyProject;
}

namespace kalvo::bench {

// Items-2 messages so that each panel reaches the 300-address limit:
// 6 fixed addresses + 256 data items 1 + 38 data items 2.
inline constexpr int kItem2Messages = 38;

// The PLC a maximal project is made for: its choice as the project stores
// it, and the address text of the n-th address (texts repeat after 256).
struct MaximalPlc {
    std::string name;
    std::string path;
    std::int32_t encodedAddressLength;
    std::vector<std::uint8_t> attributes;
    std::function<std::string(int n)> address;
};

// The largest project the program allows: five four-line panels behind the
// multiplexer, each with all fixed addresses and 256 PLC messages holding
// 300 addresses, given as texts (no encoded blocks until they are validated).
void fillMaximalProject(TVyProject& project, const MaximalPlc& plc);
// The same with Orvane's addresses ("N7:0" ...); the PLC choice names the
// plug-in at `plcPath` with the codes given.
void fillMaximalProject(TVyProject& project, const std::string& plcName, const std::string& plcPath,
                        int mfgCode, int modelCode);

}  // namespace kalvo::bench
