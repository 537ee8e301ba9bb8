/*
 * Moves addresses between records and a panel's numbered list. Numbers count from 1, so the third
 * record added gets 3 and is found again at index 2.
 */
#include "address_list.h"

namespace kalvo {

void addToAddressList(TVyTag& record, AddressList& list) {
    if (!record.hasAddress()) {
        record.setListNumber(kNotInAddressList);
        return;
    }
    record.setListNumber(static_cast<std::int32_t>(list.size()) + 1);
    list.push_back(record);
}

void resolveFromAddressList(TVyTag& record, const AddressList& list) {
    const std::int32_t number = record.listNumber();
    if (number < 1 || static_cast<std::size_t>(number) > list.size()) return;
    // Assigns only the TVyTag part, so a data item's own options survive.
    record.TVyTag::operator=(list[static_cast<std::size_t>(number) - 1]);
}

}  // namespace kalvo
