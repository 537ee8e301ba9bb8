#include "editors/address_fields/address_store.h"

#include "editors/address_fields/address_field.h"
#include "model/vy_tag.h"
#include "plchost/quiet_address_check.h"

namespace kalvo::editors {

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

void keepPastedAddressOrClear(TVyTag& record, bool keepText, std::int32_t access,
                              std::int32_t valueKind) {
    const QuietAddressCheck quiet;
    if (storeFieldText(record.tagName() + '\t' + record.address(), keepText, record, access,
                       valueKind))
        return;
    record.setAddressText({});
    record.setTagName({});
}

bool storeAddress(const AddressField& field, TVyTag& record, std::int32_t access,
                  std::int32_t valueKind) {
    return storeFieldText(field.fieldText(), field.keepsText(), record, access, valueKind);
}

}  // namespace kalvo::editors
