#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/plc_memory.h"

namespace kalvo {

class TVyTag;

// The PLC points of one panel: one per distinct encoded address, in the order
// of first use in the panel's address list.
class PointTable {
  public:
    using Encoded = std::vector<std::uint8_t>;

    const std::vector<PlcPoint>& points() const { return points_; }
    std::optional<PointId> find(const Encoded& encoded) const;

    // Notes that `use` ("Line 1") reads or writes `tag`, adding its point on
    // first use; nothing for a record without an address.
    std::optional<PointId> addUse(const TVyTag& tag, std::string use);

    // How the project spells its addresses and names their tags, by encoded
    // address; a point takes them when it is added.
    void setSpellings(std::map<Encoded, std::pair<std::string, std::string>> spellings) {
        spellings_ = std::move(spellings);
    }

  private:
    std::vector<PlcPoint> points_;
    std::map<Encoded, PointId> byEncoded_;
    std::map<Encoded, std::pair<std::string, std::string>> spellings_;
};

}  // namespace kalvo
