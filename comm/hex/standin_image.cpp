/*
 * Turns a name into repeatable filler bytes, and a byte vector into Intel HEX text. The two public
 * functions share no state: a caller hands the first one's result to the second, which cuts it
 * into two runs, and each run goes record by record through appendRecord into one output string.
 */
#include "comm/hex/standin_image.h"

#include <algorithm>
#include <cstdio>

namespace kalvo {
namespace {

constexpr std::size_t kRecordSize = 16;
constexpr std::uint8_t kDataRecord = 0x00;
constexpr std::uint8_t kEndRecord = 0x01;

// FNV-1a, to seed the bytes from the name.
std::uint32_t seedOf(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

void appendRecord(std::string& out, std::uint16_t address, std::uint8_t type,
                  const std::uint8_t* data, std::size_t count) {
    char field[16];
    // The sum wraps at 256 by design, since the record's checksum is taken modulo 256.
    std::uint8_t sum = static_cast<std::uint8_t>(count + (address >> 8) + (address & 0xFF) + type);
    std::snprintf(field, sizeof field, ":%02X%04X%02X", static_cast<unsigned>(count),
                  static_cast<unsigned>(address), static_cast<unsigned>(type));
    out += field;
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(field, sizeof field, "%02X", static_cast<unsigned>(data[i]));
        out += field;
        sum = static_cast<std::uint8_t>(sum + data[i]);
    }
    // The checksum makes all bytes of the record add up to 0 modulo 256. The end record sums to 1
    // and so gets FF; the mask turns 0x100 into 00 when the sum is 0.
    std::snprintf(field, sizeof field, "%02X\r\n", static_cast<unsigned>((0x100 - sum) & 0xFF));
    out += field;
}

void appendData(std::string& out, const std::vector<std::uint8_t>& bytes, std::size_t from,
                std::size_t to, std::uint32_t address) {
    for (std::size_t at = from; at < to; at += kRecordSize) {
        const std::size_t count = std::min(kRecordSize, to - at);
        // Just the low 16 bits of the address go into the record and no extended address record is
        // written, so the caller must keep the image below 0x10000.
        appendRecord(out, static_cast<std::uint16_t>(address + (at - from)), kDataRecord,
                     bytes.data() + at, count);
    }
}

}  // namespace

std::vector<std::uint8_t> standInImageBytes(const std::string& name, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t state = seedOf(name);
    for (auto& byte : bytes) {
        // Unsigned overflow is the generator's modulus. The top byte is taken because the low bits
        // of such a sequence repeat after short periods.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

std::string intelHexText(const std::vector<std::uint8_t>& bytes, std::uint32_t startAddress,
                         std::size_t gap) {
    std::string out;
    // Rounded down to whole records, so the first run has no short record: 100 bytes give 48, and
    // with a gap of 32 the second run starts 80 bytes past the start address.
    const std::size_t half = bytes.size() / 2 / kRecordSize * kRecordSize;
    appendData(out, bytes, 0, half, startAddress);
    appendData(out, bytes, half, bytes.size(),
               startAddress + static_cast<std::uint32_t>(half + gap));
    appendRecord(out, 0, kEndRecord, nullptr, 0);
    return out;
}

}  // namespace kalvo
