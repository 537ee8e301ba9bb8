#pragma once

#include <cstdint>
#include <string>

namespace kalvo {

class TVyTag;

// What an address field holds: the tag name (tag-name mode), one tab, the
// address. The address form leaves the tag name empty.
struct FieldText {
    std::string tagName;
    std::string address;
};
// Split at the first tab; a text without one is all address.
FieldText splitFieldText(const std::string& text);

// The one store step of every address the user enters, on screen or from a
// file. Checks the address through the record's project plug-in as an
// address of `access` (0 read and write, 1 read only, 2 write only) and
// `valueKind`; an empty address passes unchecked. On success the record
// takes the new descriptor, the address text (the plug-in's normal form, or
// the text as given with `keepText`), the tag name and the value kind, and
// the answer is true. On failure the record is unchanged; the plug-in or the
// host has told the user why.
bool storeFieldText(const std::string& fieldText, bool keepText, TVyTag& record,
                    std::int32_t access, std::int32_t valueKind);

}  // namespace kalvo
