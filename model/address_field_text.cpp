#include "model/address_field_text.h"

#include "model/vy_tag.h"

namespace kalvo {

FieldText splitFieldText(const std::string& text) {
    const auto tab = text.find('\t');
    if (tab == std::string::npos) return {{}, text};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

bool storeFieldText(const std::string& fieldText, bool keepText, TVyTag& record,
                    std::int32_t access, std::int32_t valueKind) {
    FieldText parts = splitFieldText(fieldText);
    // Checked on a copy, so a refused address leaves every field of the
    // record as it was. Assigning the copy back through TVyTag keeps a data
    // item's own options untouched.
    TVyTag candidate = record;
    candidate.setValueKind(valueKind);
    if (!candidate.assignAddress(std::move(parts.address), access, keepText)) return false;
    candidate.setTagName(std::move(parts.tagName));
    record = candidate;
    return true;
}

}  // namespace kalvo
