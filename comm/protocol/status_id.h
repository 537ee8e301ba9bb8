#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/panel_catalog.h"

namespace kalvo {

// What a panel says about itself: identification (p0..p3), firmware revision
// (p4 a character, p5 a number), memory size in KB (p6), the loaded PLC
// driver's manufacturer and model codes (p7, p8) and revision (p9), and one
// byte nobody reads (p10).
struct TVyStatusId {
    static constexpr std::size_t kSize = 11;

    std::array<std::uint8_t, kSize> bytes{};

    // The panel model the identification names; 0 when none.
    PANEL_TYPE panelModel() const;
    std::uint8_t plcMfgCode() const { return bytes[7]; }
    std::uint8_t plcModelCode() const { return bytes[8]; }

    // As the panel information shows them: "A.3", "  32 KB", "B".
    std::string firmwareRevisionText() const;
    std::string memorySizeText() const;
    std::string plcDriverRevisionText() const;
};

// The fields a panel reports, for the side that plays the panel.
struct TVyStatusIdFields {
    PANEL_TYPE model = 0;
    char firmwareMajor = 'A';
    std::uint8_t firmwareMinor = 0;
    std::uint8_t memoryKb = 0;
    std::uint8_t plcMfgCode = 0;
    std::uint8_t plcModelCode = 0;
    char plcRevision = 'A';
};
// The 11 status ID bytes; an unknown model gives an identification that
// decodes to 0.
std::vector<std::uint8_t> encodeStatusId(const TVyStatusIdFields& fields);

}  // namespace kalvo
