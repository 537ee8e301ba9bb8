/*
 * Both functions end in storeFieldText, one with a live field's text, the other with text rebuilt
 * from the record itself.
 */
#include "editors/address_fields/address_store.h"

#include "editors/address_fields/address_field.h"
#include "model/vy_tag.h"
#include "plchost/quiet_address_check.h"

namespace kalvo::editors {

void keepPastedAddressOrClear(TVyTag& record, bool keepText, std::int32_t access,
                              std::int32_t valueKind) {
    const QuietAddressCheck quiet;
    // The text is tag name, tab, address; AddressLineEdit gives the same layout with nothing
    // before the tab.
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
