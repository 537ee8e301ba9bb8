// Checksums of the panel-side PLC protocols. The type bytes are the protocol
// codes (1 CRC, 2 BCC), not PLCCHECKSUM_TYPE.
#include "dexmor/dexmor.h"

namespace {

constexpr unsigned char kTypeCrc = 1;
constexpr unsigned char kTypeBcc = 2;

// CRC-16/XMODEM: polynomial 0x1021, start 0, no reflection, no final XOR.
uint16_t crc16(const unsigned char* data, uint16_t length) {
    uint16_t crc = 0;
    for (uint16_t i = 0; i < length; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                                 : static_cast<uint16_t>(crc << 1);
        }
    }
    return crc;
}

// Low byte: XOR of the data; high byte: its complement.
uint16_t bcc(const unsigned char* data, uint16_t length) {
    unsigned char sum = 0;
    for (uint16_t i = 0; i < length; ++i) sum ^= data[i];
    return static_cast<uint16_t>((static_cast<unsigned char>(~sum) << 8) | sum);
}

}  // namespace

void CDexmor::CalculateChecksum(unsigned char type, const unsigned char* data, uint16_t length,
                                uint16_t* output) const {
    if (!output) return;
    if (!data) length = 0;
    if (type == kTypeCrc) {
        *output = crc16(data, length);
    } else if (type == kTypeBcc) {
        *output = bcc(data, length);
    } else {
        *output = 0;
    }
}
