#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kalvo {

// The project's PLC choice: which plug-in, how long its encoded addresses are,
// and the complete content of its attribute file.
struct TVyProjectPlc {
    std::string name;  // display name of the plug-in
    std::string path;  // plug-in file, without the platform suffix
    std::int32_t encodedAddressLength = 0;
    std::vector<std::uint8_t> attributes;

    bool operator==(const TVyProjectPlc&) const = default;
};

}  // namespace kalvo
