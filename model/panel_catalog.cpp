/*
 * Looks up the fixed properties of a panel model by its code and derives default entry limits from
 * them.
 */
#include "panel_catalog.h"

#include <array>

namespace kalvo {
namespace {

constexpr PanelModelInfo kUnknownModel{0, "", 0, 0, 0, 0, false, false};

// Fixed addresses of a text model are two words plus a register per line: VyQuad has 2 + 4 = 6.
// VyDuoP adds its annunciator: 2 + 2 + 1 = 5.
constexpr std::array<PanelModelInfo, 5> kCatalog{{
    {panel_model::VyDuo, "VyDuo", 2, 20, 4, 4, false, false},
    {panel_model::VyDuoL, "VyDuoL", 2, 20, 4, 4, false, false},
    {panel_model::VyDuoP, "VyDuoP", 2, 20, 5, 4, false, true},
    {panel_model::VyQuad, "VyQuad", 4, 20, 6, 4, false, false},
    {panel_model::VySP, "VySP", 1, 16, 1, 1, true, false},
}};

}  // namespace

const PanelModelInfo& panelModelInfo(PANEL_TYPE model) {
    for (const auto& info : kCatalog) {
        if (info.code == model) return info;
    }
    return kUnknownModel;
}

std::int32_t defaultUpperLimit(PANEL_TYPE model, std::int32_t valueKind) {
    const auto& info = panelModelInfo(model);
    if (info.code == 0) return 0;
    if (valueKind == 0) return 9999;
    // VySP with value kind 2 gets 99999999, but kind 1 falls through to 65535.
    if (info.isSetPoint && valueKind != 1) return 99999999;
    return 65535;
}

}  // namespace kalvo
