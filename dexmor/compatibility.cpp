// Which PLCs' addresses can be converted into each other's: only members of
// the same address family of the same manufacturer.
#include <algorithm>
#include <array>
#include <cstddef>

#include "dexmor/dexmor.h"

namespace {

// One group of models whose addresses convert among themselves. Only the first modelCount slots
// count: the rest of the array is zero-filled, and without that bound model 0 would match the {6}
// row.
struct Family {
    unsigned char manufacturer;
    std::array<unsigned char, 4> models;
    std::size_t modelCount;
    bool sameModelAllowed;

    bool has(unsigned char model) const {
        const auto end = models.begin() + modelCount;
        return std::find(models.begin(), end, model) != end;
    }
};

constexpr Family kFamilies[] = {
    {1, {1, 4, 8, 9}, 4, true},
    {1, {6}, 1, true},
    {31, {1, 2}, 2, false},
};

}  // namespace

bool CDexmor::IsPLCConvertible(unsigned char mfgA, unsigned char modelA, unsigned char mfgB,
                               unsigned char modelB) const {
    if (mfgA != mfgB) return false;
    // Both models must be in the same row: 1/4 with 1/9 passes through the first, 1/4 with 1/6
    // fails although the manufacturer agrees, and 31/1 with itself fails on sameModelAllowed.
    return std::any_of(std::begin(kFamilies), std::end(kFamilies), [&](const Family& family) {
        return family.manufacturer == mfgA && family.has(modelA) && family.has(modelB) &&
               (family.sameModelAllowed || modelA != modelB);
    });
}

extern "C" DEXMOR_API bool IsConvertiblePLC(unsigned char mfgA, unsigned char modelA,
                                            unsigned char mfgB, unsigned char modelB) {
    return CDexmor().IsPLCConvertible(mfgA, modelA, mfgB, modelB);
}
