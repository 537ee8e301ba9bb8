// Packed BCD: one decimal digit per nibble, least significant nibble last.
#include "dexmor/dexmor.h"

namespace {
constexpr int kNibbles = 8;
}

uint32_t CDexmor::BCDToBinary(uint32_t bcd) const {
    // Nibbles above 9 are not rejected: 0xA counts as ten times its weight.
    uint32_t binary = 0;
    uint32_t weight = 1;
    for (int nibble = 0; nibble < kNibbles; ++nibble) {
        binary += ((bcd >> (4 * nibble)) & 0xF) * weight;
        weight *= 10;
    }
    return binary;
}

uint32_t CDexmor::BinaryToBCD(uint32_t binary) const {
    // Exact up to 99 999 999. Above that the top nibble takes what is left over
    // (the shift drops its high bits); the result wraps rather than misbehaves.
    uint32_t bcd = 0;
    uint32_t power = 10000000;
    for (int nibble = kNibbles - 1; nibble >= 0; --nibble) {
        const uint32_t digit = binary / power;
        binary -= digit * power;
        bcd |= digit << (4 * nibble);
        power /= 10;
    }
    return bcd;
}
