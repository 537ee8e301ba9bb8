/*
 * Packs a parsed DF1 address into a descriptor's encoded block and unpacks such a block again.
 * Both functions depend on one byte order: station, type, file, element, bit, with the two 16-bit
 * numbers high byte first. Change them together.
 */
#include "drivers/abdf1/abdf1_address.h"

#include <cstdlib>

namespace kalvo::drivers::abdf1 {

bool storeInDescriptor(const Abdf1Address& address, PLC_ADDRESS_INFO& info) {
    auto* block = static_cast<std::uint8_t*>(std::malloc(kEncodedLength));
    if (!block) return false;
    block[0] = address.station;
    block[1] = address.type;
    block[2] = static_cast<std::uint8_t>(address.file >> 8);
    block[3] = static_cast<std::uint8_t>(address.file & 0xFF);
    block[4] = static_cast<std::uint8_t>(address.element >> 8);
    block[5] = static_cast<std::uint8_t>(address.element & 0xFF);
    block[6] = address.bit;

    // The block comes from malloc, so whoever releases the descriptor's address must use free.
    info.encodedAddress = block;
    info.readOnly = address.readOnly ? 1 : 0;
    info.bitAddress = address.bitAddress ? 1 : 0;
    info.valid = 1;
    info.addressType = address.type;
    info.fileNumber = address.file;
    info.elementNumber = address.element;
    info.bitNumber = address.bit;
    return true;
}

// Needs seven readable bytes; bytes 0x01, 0x2C give file 300.
EncodedFields decodeBlock(const std::uint8_t* block) {
    return {block[0], block[1], static_cast<std::uint16_t>(block[2] << 8 | block[3]),
            static_cast<std::uint16_t>(block[4] << 8 | block[5]), block[6]};
}

}  // namespace kalvo::drivers::abdf1
