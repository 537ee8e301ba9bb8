/*
 * Copies the status ID out of a received frame and answers from that copy, looking names up by its
 * codes.
 */
#include "comm/protocol/status_id_reply.h"

#include <algorithm>

#include "comm/protocol/payload_frames.h"
#include "plchost/driver_catalog.h"

namespace kalvo {

TVyStatusIdResp::TVyStatusIdResp(std::span<const std::uint8_t> frame) : TVyXResp(frame) {
    const auto payload = framePayload(frame);
    // A shorter payload leaves the remaining bytes 0; a longer one is cut at 11.
    std::copy_n(payload.begin(), std::min(payload.size(), id_.bytes.size()), id_.bytes.begin());
}

std::string TVyStatusIdResp::panelModelName() const {
    // Qualified because the member of the same name hides the free function.
    return kalvo::panelModelName(panelModel());
}

std::string TVyStatusIdResp::plcDriverName(const DriverCatalog& drivers) const {
    const DriverEntry* entry = drivers.find(id_.plcMfgCode(), id_.plcModelCode());
    return entry ? entry->name : std::string();
}

}  // namespace kalvo
