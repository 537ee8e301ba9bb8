// The plug-ins' shared address error texts, by the numbers the plug-ins use.
// The numbers do not follow the texts' codes (5 shows T02_7); keep them so.
#include "dexmor/dexmor.h"
#include "dexmor/dexmor_texts.h"

namespace {

struct ErrorText {
    int32_t number;
    unsigned stringId;
};

constexpr ErrorText kErrorTexts[] = {
    {1, dexmor::IDS_DEXMOR_INVALID_UNIT_NUMBER}, {2, dexmor::IDS_DEXMOR_INVALID_ADDRESS_TYPE},
    {4, dexmor::IDS_DEXMOR_INVALID_BIT_NUMBER},  {5, dexmor::IDS_DEXMOR_TYPE_MISMATCH},
    {6, dexmor::IDS_DEXMOR_NOT_EVEN_ALIGNED},    {7, dexmor::IDS_DEXMOR_NOT_ODD_ALIGNED},
};

unsigned stringIdOf(int32_t number) {
    for (const auto& entry : kErrorTexts) {
        if (entry.number == number) return entry.stringId;
    }
    return dexmor::IDS_DEXMOR_INVALID_ADDRESS;
}

}  // namespace

void CDexmor::DisplayDLLErrorStrings(int32_t errorNumber) {
    VyAfxMessageBox(stringIdOf(errorNumber), VY_MB_OK | VY_MB_ICONEXCLAMATION);
}
