#include "address_conversion.h"

#include "model/project.h"
#include "model/vy_tag.h"
#include "plc_manager.h"
#include "plcapi/plcapi.h"

namespace kalvo {

bool convertOneAddress(TVyPlcManager& newPlc, TVyTag& record, ConversionLog& log) {
    if (record.address().empty()) return true;
    const std::string oldText = record.address();
    bool converted = newPlc.validateIfPresent(record.descriptor(), oldText, PLC_ACCESS_READ_ONLY,
                                              record.valueKind());
    // A valid address the plug-in cannot write back has no form for the new
    // PLC either; an empty text would silently pass for "no address".
    const std::string newText = converted ? newPlc.rebuild(record.descriptor()) : std::string();
    converted = converted && !newText.empty();
    record.setAddressText(newText);
    if (converted) {
        log.addConverted(oldText, newText);
    } else {
        log.addFailed(oldText);
    }
    return converted;
}

ConversionLog convertAllAddresses(TVyPlcManager& newPlc, TVyProject& project) {
    ConversionLog log;
    project.visitAddresses([&](TVyTag& record) { convertOneAddress(newPlc, record, log); });
    return log;
}

}  // namespace kalvo
