/*
 * Looks up each visited record in the applicable tag map by name and, failing that, by address
 * through an index turned round to lead from address to names. The constructor builds that index
 * once, so the maps must be loaded before the object is made. An apply run adds no messages and
 * keeps those of the check before it.
 */
#include "vy_korvo.h"

#include <iterator>

#include "applicable_tag_map.h"
#include "fill_in_order.h"
#include "korvo_visit_order.h"
#include "model/project.h"
#include "model/vy_tag.h"
#include "tag_map_texts.h"

namespace kalvo {

TVyKorvo::TVyKorvo(TVyProject& project) : tagMap_(applicableTagMap(project)), project_(project) {
    // Entries come in name order, so the names of one address stay sorted.
    for (const auto& [name, address] : tagMap_.entries) reverseIndex_.emplace(address, name);
}

bool TVyKorvo::run() {
    if (!apply_) messages_.clear();
    visitKorvoOrder(project_, [this](TVyTag& record) { check(record); });
    return true;
}

void TVyKorvo::check(TVyTag& record) {
    if (record.address().empty()) return;
    // A known name keeps its address even when the map now gives it another.
    if (tagMap_.entries.contains(record.tagName())) return;

    // If the map gives one address to Pump and Valve, count is 2: a check logs a heading and both
    // names, and an apply run resets the record.
    const auto [first, last] = reverseIndex_.equal_range(record.address());
    const auto count = std::distance(first, last);
    if (apply_) {
        if (count == 1) {
            record.setTagName(first->second);
        } else {
            record.reset();
        }
        return;
    }
    if (count == 0) {
        messages_.push_back(
            fillInOrder(tag_map_texts::kEntryNotFound, {record.tagName(), record.address()}));
    } else if (count == 1) {
        messages_.push_back(fillInOrder(tag_map_texts::kNameChanged,
                                        {record.tagName(), first->second, record.address()}));
    } else {
        messages_.push_back(fillInOrder(tag_map_texts::kMultipleNames, {record.address()}));
        for (auto it = first; it != last; ++it) {
            messages_.push_back(fillInOrder(tag_map_texts::kMultipleNamesEntry, {it->second}));
        }
    }
}

}  // namespace kalvo
