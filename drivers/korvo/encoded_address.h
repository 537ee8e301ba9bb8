#pragma once

#include <cstddef>
#include <cstdint>

namespace kalvo::drivers::korvo {

// The five bytes the panel receives for a Korvo address.
struct EncodedAddress {
    static constexpr std::size_t kLength = 5;

    std::uint8_t station = 0;
    std::uint8_t table = 0;
    std::uint16_t reg = 0;
    // Neither text form can name a bit.
    std::uint8_t bit = 0;

    static EncodedAddress read(const std::uint8_t* block) {
        return {block[0], block[1], static_cast<std::uint16_t>(block[2] << 8 | block[3]), block[4]};
    }
    void write(std::uint8_t* block) const {
        block[0] = station;
        block[1] = table;
        block[2] = static_cast<std::uint8_t>(reg >> 8);
        block[3] = static_cast<std::uint8_t>(reg & 0xFF);
        block[4] = bit;
    }
};

}  // namespace kalvo::drivers::korvo
