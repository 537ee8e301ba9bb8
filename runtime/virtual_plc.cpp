/*
 * Keeps the point values in a vector indexed by PointId, so ids must come from the point list
 * given to the constructor. Later changes go through set, which masks the value and moves the
 * generation on.
 */
#include "runtime/virtual_plc.h"

#include <map>

#include "runtime/plc_value.h"

namespace kalvo {

VirtualPlc::VirtualPlc(const std::vector<PlcPoint>& points) {
    words_.reserve(points.size());
    for (const PlcPoint& point : points) {
        words_.push_back({point.encoded, plc_value::rawMask(point.valueKind), 0});
    }
}

void VirtualPlc::carryOver(const VirtualPlc& previous) {
    // A point's id can differ between two programs, so values are matched by encoded address.
    std::map<std::vector<std::uint8_t>, std::uint32_t> kept;
    for (const Word& word : previous.words_) kept.emplace(word.encoded, word.raw);
    for (PointId point = 0; point < words_.size(); ++point) {
        const auto it = kept.find(words_[point].encoded);
        if (it != kept.end()) set(point, it->second);
    }
}

void VirtualPlc::set(PointId point, std::uint32_t raw) {
    if (point >= words_.size()) return;
    Word& word = words_[point];
    raw &= word.mask;
    // An equal value leaves the generation alone, so readers see it move only on a real change.
    if (word.raw == raw) return;
    word.raw = raw;
    ++generation_;
}

std::optional<std::uint32_t> VirtualPlc::read(PointId point) const {
    if (point >= words_.size()) return std::nullopt;
    return words_[point].raw;
}

void VirtualPlc::write(PointId point, std::uint32_t raw) {
    set(point, raw);
}

}  // namespace kalvo
