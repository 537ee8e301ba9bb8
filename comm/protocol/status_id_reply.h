#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "comm/link/reply_frame.h"
#include "comm/protocol/status_id.h"

namespace kalvo {

class DriverCatalog;

// The panel's status ID.
class TVyStatusIdResp : public TVyXResp {
  public:
    // The reply factory refuses frames with fewer than 11 payload bytes.
    explicit TVyStatusIdResp(std::span<const std::uint8_t> frame);

    const TVyStatusId& statusId() const { return id_; }
    PANEL_TYPE panelModel() const { return id_.panelModel(); }
    // Empty for a model the catalog does not know.
    std::string panelModelName() const;
    // The installed driver with the panel's driver codes; empty when none.
    std::string plcDriverName(const DriverCatalog& drivers) const;

  private:
    TVyStatusId id_;
};

}  // namespace kalvo
