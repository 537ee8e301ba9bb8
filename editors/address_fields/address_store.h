#pragma once

#include <cstdint>
#include <string>

#include "model/address_field_text.h"

namespace kalvo {
class TVyTag;
}

namespace kalvo::editors {

class AddressField;

// The one store step of every address field. Checks the field's address
// through the record's project plug-in as an address of `access` (0 read and
// write, 1 read only) and `valueKind`; an empty address passes unchecked.
// On success the record takes the new descriptor, the address text (the
// plug-in's normal form, or the text as given where the field keeps it), the
// tag name and the value kind, and the answer is true. On failure the record
// is unchanged; the plug-in or the host has told the user why.
bool storeAddress(const AddressField& field, TVyTag& record, std::int32_t access,
                  std::int32_t valueKind);

// A pasted record's address: checked again as it stands, without a word to
// the user, and emptied (address and tag name) when the project's PLC does
// not take it. Nothing unchecked survives a paste from another project.
void keepPastedAddressOrClear(TVyTag& record, bool keepText, std::int32_t access,
                              std::int32_t valueKind);

}  // namespace kalvo::editors
