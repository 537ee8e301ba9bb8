/*
 * Gathers the addresses a panel uses into one list of points, where an id is the point's index.
 * Points are added at the end and not removed, so an id stays valid. Spellings have to be set
 * before addUse, which reads them while adding a point.
 */
#include "runtime/point_table.h"

#include "model/vy_tag.h"

namespace kalvo {

std::optional<PointId> PointTable::find(const Encoded& encoded) const {
    const auto it = byEncoded_.find(encoded);
    if (it == byEncoded_.end()) return std::nullopt;
    return it->second;
}

std::optional<PointId> PointTable::addUse(const TVyTag& tag, std::string use) {
    if (!tag.hasAddress()) return std::nullopt;
    Encoded encoded = tag.descriptor().encoded();
    if (const auto existing = find(encoded)) {
        PlcPoint& point = points_[*existing];
        // One word for every use: as wide as the widest of them.
        if (value_kind::byteWidth(tag.valueKind()) > value_kind::byteWidth(point.valueKind)) {
            // Equal widths keep the first kind: BCD 16 followed by Binary 16 stays BCD 16.
            point.valueKind = tag.valueKind();
        }
        point.uses.push_back(std::move(use));
        return existing;
    }
    PlcPoint point;
    point.address = tag.address();
    point.tagName = tag.tagName();
    if (const auto spelling = spellings_.find(encoded); spelling != spellings_.end()) {
        point.address = spelling->second.first;
        if (!spelling->second.second.empty()) point.tagName = spelling->second.second;
    }
    point.encoded = encoded;
    point.valueKind = tag.valueKind();
    point.uses.push_back(std::move(use));
    // Taken before push_back, when the size is still the new point's index.
    const PointId id = points_.size();
    byEncoded_.emplace(std::move(encoded), id);
    points_.push_back(std::move(point));
    return id;
}

}  // namespace kalvo
