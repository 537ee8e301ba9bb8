#pragma once

#include <vector>

#include "model/vy_tag.h"

namespace kalvo {

// The numbered addresses of one panel as a transfer sends them; entry i has
// list number i + 1.
using AddressList = std::vector<TVyTag>;

// Gives `record` the next list number and appends a copy of it; an empty
// address gets 65535 and no entry. Equal addresses are not merged.
void addToAddressList(TVyTag& record, AddressList& list);

// Takes over the entry `record`'s list number names (every field, the
// owning project aside); a number outside the list leaves it unchanged.
void resolveFromAddressList(TVyTag& record, const AddressList& list);

}  // namespace kalvo
