#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace kalvo {

// The program a panel holds, as the write commands stored it; Clear Memory
// (and a firmware download) erase all of it.
struct TVySimMemory {
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int kFirstMessageNumber = 1;
    // 256 comes back through read-out index 0.
    static constexpr int kLastUserMessageNumber = 256;
    // The system messages follow the user's.
    static constexpr int kLastMessageNumber = 263;

    // Stored messages (the Write Message payload) by panel number.
    std::map<int, Bytes> messages;
    Bytes systemAttributes;
    Bytes mapData;
    Bytes driverImage;
    // The PLC attribute block, its own length first.
    Bytes plcAttributes;

    bool holdsProgram() const;
    // What counts against the panel's memory size: the driver image lives
    // in its own area.
    std::size_t programSize() const;
    void clear() { *this = TVySimMemory{}; }

    bool operator==(const TVySimMemory&) const = default;
};

// What the panel runs; survives Clear Memory.
struct TVySimFirmware {
    std::vector<std::uint8_t> image;
    // False while a download is under way or after one was broken off.
    bool intact = true;

    bool operator==(const TVySimFirmware&) const = default;
};

}  // namespace kalvo
