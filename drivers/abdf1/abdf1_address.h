#pragma once

#include <cstdint>

#include "drivers/abdf1/file_types.h"
#include "plcapi/plcapi.h"

namespace kalvo::drivers::abdf1 {

inline constexpr int kEncodedLength = 7;

// A parsed DF1 address; `bit` is a bit number, a sub-element code or kNoBit.
struct Abdf1Address {
    std::uint8_t station = kNoStation;
    FileType type = kInteger;
    std::uint16_t file = 0;
    std::uint16_t element = 0;
    std::uint8_t bit = kNoBit;
    bool bitAddress = false;
    bool readOnly = false;
};

// Fills the descriptor and hands it a new encoded block; false (descriptor
// untouched) only when no memory is left.
bool storeInDescriptor(const Abdf1Address& address, PLC_ADDRESS_INFO& info);

// The fields of an encoded block, unchecked.
struct EncodedFields {
    std::uint8_t station;
    std::uint8_t type;
    std::uint16_t file;
    std::uint16_t element;
    std::uint8_t bit;
};
EncodedFields decodeBlock(const std::uint8_t* block);

}  // namespace kalvo::drivers::abdf1
