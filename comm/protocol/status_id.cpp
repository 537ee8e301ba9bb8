/*
 * Translates between the 11 raw status ID bytes and what they mean: the panel model, the revision
 * and memory texts and, in the other direction, the bytes for given fields. Decoding looks at the
 * family byte first, and at the three bytes after it only for the text family. Encoding takes the
 * identification from a table whose rows panelModel maps back to their own models.
 */
#include "comm/protocol/status_id.h"

#include <algorithm>
#include <cstdio>

#include "comm/comm_texts.h"

namespace kalvo {
namespace {

constexpr std::uint8_t kTextPanelFamily = 0x33;  // "3"
constexpr std::uint8_t kSetPointFamily = 0x37;   // "7"

// One identification per model, the one a panel of that model sends.
struct ModelIdentification {
    PANEL_TYPE model;
    std::array<std::uint8_t, 4> bytes;
};
constexpr ModelIdentification kIdentifications[] = {
    {panel_model::VyDuo, {kTextPanelFamily, 0, 8, 0}},
    {panel_model::VyDuoL, {kTextPanelFamily, 0, 8, 3}},
    {panel_model::VyDuoP, {kTextPanelFamily, 0, 11, 0}},
    {panel_model::VyQuad, {kTextPanelFamily, 1, 0, 0}},
    {panel_model::VySP, {kSetPointFamily, 0, 0, 0}},
};

// The text family tells its models apart by p1, then (p1 = 0) by p2 and p3.
PANEL_TYPE textPanelModel(std::uint8_t p1, std::uint8_t p2, std::uint8_t p3) {
    switch (p1) {
        case 0:
            if (p2 == 11) return panel_model::VyDuoP;
            if (p2 == 8) return p3 == 3 ? panel_model::VyDuoL : panel_model::VyDuo;
            // Any other p2 counts as a VyQuad, though that model's own identification has p1 = 1.
            return panel_model::VyQuad;
        case 1:
            return panel_model::VyQuad;
        case 3:
            return panel_model::VyDuoL;
        default:
            return panel_model::VySP;
    }
}

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, pattern, args...);
    if (length <= 0) return {};
    // snprintf returns the length the whole text needs, which can exceed the buffer; at most 31
    // characters were written.
    return std::string(buffer,
                       std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
}

}  // namespace

PANEL_TYPE TVyStatusId::panelModel() const {
    if (bytes[0] == kSetPointFamily) return panel_model::VySP;
    if (bytes[0] == kTextPanelFamily) return textPanelModel(bytes[1], bytes[2], bytes[3]);
    return 0;
}

std::string TVyStatusId::firmwareRevisionText() const {
    return format(comm_texts::kFirmwareRevisionFormat, static_cast<char>(bytes[4]),
                  static_cast<int>(bytes[5]));
}

std::string TVyStatusId::memorySizeText() const {
    return format(comm_texts::kMemorySizeFormat, static_cast<int>(bytes[6]));
}

std::string TVyStatusId::plcDriverRevisionText() const {
    return format(comm_texts::kDriverRevisionFormat, static_cast<char>(bytes[9]));
}

std::vector<std::uint8_t> encodeStatusId(const TVyStatusIdFields& fields) {
    std::vector<std::uint8_t> out(TVyStatusId::kSize, 0);
    // With no matching row p0 stays 0, which is neither family, so panelModel gives 0.
    for (const auto& id : kIdentifications) {
        if (id.model == fields.model) std::copy(id.bytes.begin(), id.bytes.end(), out.begin());
    }
    // A VyDuoL with firmware A and 3 and 32 KB begins 33 00 08 03 41 03 20 in hex.
    out[4] = static_cast<std::uint8_t>(fields.firmwareMajor);
    out[5] = fields.firmwareMinor;
    out[6] = fields.memoryKb;
    out[7] = fields.plcMfgCode;
    out[8] = fields.plcModelCode;
    out[9] = static_cast<std::uint8_t>(fields.plcRevision);
    return out;
}

}  // namespace kalvo
