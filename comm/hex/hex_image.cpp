#include "comm/hex/hex_image.h"

namespace kalvo {
namespace {

constexpr std::uint8_t kDataRecord = 0;
// ":" count(2) address(4) type(2) checksum(2)
constexpr std::size_t kRecordOverhead = 11;
// The longest record is 521 characters; anything much longer is no record
// and is not worth holding in memory.
constexpr std::size_t kLineLimit = 1024;

// Characters are not validated: "0".."9" count as digits, anything else as
// its upper-case code minus 55, which gives "A".."F" their values.
unsigned nibble(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= '0' && code <= '9') return code - '0';
    const unsigned upper = (code >= 'a' && code <= 'z') ? code - ('a' - 'A') : code;
    return upper - 55u;
}

std::uint8_t byteAt(const std::string& line, std::size_t at) {
    return static_cast<std::uint8_t>(nibble(line[at]) * 16u + nibble(line[at + 1]));
}

}  // namespace

TVyExec::TVyExec(std::istream& file, std::uint32_t startAddress)
    : file_(file), nextAddress_(startAddress) {
    for (;;) {
        // A file that ends before its end record reads an empty line, which
        // no record parses from.
        if (!readLine() || !parseRecord()) {
            valid_ = false;
            image_.clear();
            return;
        }
        if (lastRecordType_ != kDataRecord) return;
    }
}

TVyExec::~TVyExec() = default;

// False for a line too long to be a record.
bool TVyExec::readLine() {
    line_.clear();
    std::istream::int_type c;
    while ((c = file_.get()) != std::istream::traits_type::eof() && c != '\n') {
        if (line_.size() == kLineLimit) return false;
        line_.push_back(static_cast<char>(c));
    }
    if (file_.bad()) throw ReadError();
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    return true;
}

bool TVyExec::parseRecord() {
    if (line_.size() < kRecordOverhead || line_[0] != ':') return false;
    const std::uint8_t count = byteAt(line_, 1);
    const std::uint16_t address =
        static_cast<std::uint16_t>(byteAt(line_, 3) << 8 | byteAt(line_, 5));
    const std::uint8_t type = byteAt(line_, 7);
    if (line_.size() < kRecordOverhead + 2u * count) return false;
    const std::uint8_t checksum = byteAt(line_, line_.size() - 2);

    unsigned sum = count + (address >> 8) + address + type;
    for (std::size_t i = 0; i < count; ++i) sum += byteAt(line_, 9 + 2 * i);
    if (static_cast<std::uint8_t>(0u - sum) != checksum) return false;

    if (type == kDataRecord) {
        // Going backwards or overlapping would wrap the gap into a fill of
        // some four thousand million bytes.
        if (address < nextAddress_) return false;
        image_.insert(image_.end(), address - nextAddress_, 0xFF);
    }
    for (std::size_t i = 0; i < count; ++i) image_.push_back(byteAt(line_, 9 + 2 * i));
    nextAddress_ = static_cast<std::uint32_t>(address) + count;
    lastRecordType_ = type;
    return true;
}

}  // namespace kalvo
