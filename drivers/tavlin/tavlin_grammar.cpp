/*
 * Checks typed Koyo addresses and packs them into six-byte blocks, and turns such blocks back into
 * text. validate runs AddressParser over the text, then encode writes the block; rebuild runs
 * decode, then format. For example, "3-V2000" is octal 2000, or 1024, in the area starting at
 * V1200 and Modbus 40641, so its offset is 1025 and the block is 3, 3, 4, 1, 255, 2; rebuilding
 * gives "3-V02000". Both directions stop at the first failure and show its numbered message.
 */
#include "tavlin_grammar.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "dexmor/dexmor.h"
#include "encoded_address.h"
#include "memory_areas.h"
#include "tavlin_texts.h"

namespace kalvo::tavlin {

namespace {

// Dexmor's numbered address errors, by the number Dexmor shows them under.
enum Failure : std::int32_t {
    kInvalidUnit = 1,     // "Error T02_1:  Invalid Unit Number."
    kInvalidType = 2,     // "Error T02_2:  Invalid Address Type."
    kInvalidAddress = 3,  // "Error T02_3:  Invalid Address."
    kInvalidBit = 4,      // "Error T02_4:  Invalid Bit Number."
    // Passed to Dexmor as 5, although the text it brings up is numbered 7.
    kKindMismatch = 5,    // "Error T02_7:  Address type does not match Tag data type, ..."
};

constexpr std::size_t kMaxUnitChars = 3;
// Two octal digits are enough for the bits of a 16-bit word, 0 to 17.
constexpr std::size_t kMaxConvertedBitChars = 2;

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Once parse has succeeded, area is not null; encode depends on that. A unit left at kNoUnit means
// the text had no station prefix.
struct ParsedAddress {
    std::uint8_t unit = kNoUnit;
    const MemoryArea* area = nullptr;
    std::uint32_t number = 0;
};

// One pass over the text; each stage reports its own failure where it finds it.
class AddressParser {
  public:
    AddressParser(CDexmor& dexmor, const char* text) : dexmor_(dexmor), cursor_(text) {}

    // The host asks for words only, so a discrete area never passes.
    std::optional<Failure> parse(ParsedAddress& parsed) {
        // Each stage starts where the previous one left cursor_, so the order is fixed. The area
        // comes before the suffix because it decides whether a suffix is allowed. Every word area
        // has type V, so "X0" ends as a kind mismatch and only V addresses get through.
        if (auto failure = unit(parsed)) return failure;
        const Mnemonic* mnemonic = nullptr;
        if (auto failure = letters(mnemonic)) return failure;
        if (auto failure = number(parsed)) return failure;
        parsed.area = findArea(mnemonic->typeCode, parsed.number);
        if (parsed.area == nullptr) return kInvalidAddress;
        if (parsed.area->size != AreaSize::Word) return kKindMismatch;
        return bitSuffix(*parsed.area);
    }

  private:
    std::optional<Failure> unit(ParsedAddress& parsed) {
        // Any dash counts as the end of a unit, wherever it stands: "V2000-1" has five characters
        // before it and fails as an invalid unit.
        const char* dash = std::strchr(cursor_, '-');
        if (dash == nullptr) return std::nullopt;
        const auto length = static_cast<std::size_t>(dash - cursor_);
        if (length > kMaxUnitChars) return kInvalidUnit;
        const std::string unitText(cursor_, length);
        std::uint16_t value = 0;
        if (!dexmor_.StringtoValue(unitText.c_str(), &value, DT_UNSIGNED, text::kNumberContext)) {
            return kInvalidUnit;
        }
        // A typed 255 is accepted and means the same as no prefix. With 0, 248 to 254 and anything
        // above 255 refused, the cast to one byte below loses nothing.
        if (value != kNoUnit && (value < kLowestUnit || value > kHighestUnit)) return kInvalidUnit;
        parsed.unit = static_cast<std::uint8_t>(value);
        cursor_ = dash + 1;
        return std::nullopt;
    }

    std::optional<Failure> letters(const Mnemonic*& mnemonic) {
        std::string upper;
        for (; isAsciiLetter(*cursor_); ++cursor_) upper.push_back(asciiUpper(*cursor_));
        // Text without leading letters gives an empty string, which no mnemonic matches, so it
        // fails as an invalid type.
        mnemonic = findMnemonic(upper);
        if (mnemonic == nullptr) return kInvalidType;
        return std::nullopt;
    }

    std::optional<Failure> number(ParsedAddress& parsed) {
        const char* start = cursor_;
        while (isAsciiDigit(*cursor_)) ++cursor_;
        // The copy ends the text after the digits, where the original may go on with a suffix. The
        // scan also takes 8 and 9, leaving it to the octal conversion to judge them.
        const std::string digits(start, cursor_);
        if (!dexmor_.StringtoLongValue(digits.c_str(), &parsed.number, DT_OCTAL,
                                       text::kNumberContext)) {
            return kInvalidAddress;
        }
        return std::nullopt;
    }

    // Only words are encoded, so a bit never survives; the suffix is still
    // read so that a badly written one gets Dexmor's message first.
    std::optional<Failure> bitSuffix(const MemoryArea& area) {
        const char* slash = std::strchr(cursor_, '/');
        if (slash == nullptr) return std::nullopt;
        // Among word areas only V40000-V40177 allows a suffix, so "V2000/1" is an invalid address
        // while "V40000/1" is an invalid bit.
        if (!area.bitSuffixAllowed) return kInvalidAddress;
        const char* suffix = slash + 1;
        const std::size_t length = std::strlen(suffix);
        if (length >= 1 && length <= kMaxConvertedBitChars) {
            std::uint16_t bit = 0;
            // The converted bit and the result are dropped on purpose; the call matters only for
            // the message it may show.
            dexmor_.StringtoValue(suffix, &bit, DT_OCTAL, text::kNumberContext);
        }
        return kInvalidBit;
    }

    CDexmor& dexmor_;
    const char* cursor_;
};

// The offset goes high byte first, and decode joins it in the same order. The bit byte is fixed,
// as only words get this far.
void encode(const ParsedAddress& parsed, std::uint8_t* block) {
    const std::uint16_t offset = parsed.area->offsetOf(parsed.number);
    block[kUnitByte] = parsed.unit;
    block[kTableByte] = parsed.area->table;
    block[kOffsetHighByte] = static_cast<std::uint8_t>(offset >> 8);
    block[kOffsetLowByte] = static_cast<std::uint8_t>(offset & 0xFF);
    block[kBitByte] = kNoBit;
    block[kTypeByte] = parsed.area->typeCode;
}

struct DecodedAddress {
    std::uint8_t unit = kNoUnit;
    const Mnemonic* mnemonic = nullptr;
    std::uint32_t number = 0;
};

// Accepts more than validate produces: blocks of discrete types decode too. The bit byte is not
// looked at.
std::optional<Failure> decode(const std::uint8_t* block, DecodedAddress& decoded) {
    decoded.unit = block[kUnitByte];
    if (decoded.unit != kNoUnit && (decoded.unit < kLowestUnit || decoded.unit > kHighestUnit)) {
        return kInvalidUnit;
    }
    const std::uint8_t typeCode = block[kTypeByte];
    decoded.mnemonic = mnemonicOfType(typeCode);
    const MemoryArea* first = firstAreaOfType(typeCode);
    if (decoded.mnemonic == nullptr || first == nullptr) return kInvalidType;

    const auto offset =
        static_cast<std::uint16_t>((block[kOffsetHighByte] << 8) | block[kOffsetLowByte]);
    const std::optional<std::uint32_t> modbus = modbusNumber(block[kTableByte], offset);
    if (!modbus) return kInvalidType;

    // V spreads over many Modbus stretches; every other type has one.
    const MemoryArea* area = typeCode == kVTypeCode ? findAreaByModbus(typeCode, *modbus) : first;
    // The low bound is tested before subtracting because the values are unsigned and would wrap.
    // It matters for the types other than V, whose row was chosen without looking at the Modbus
    // number.
    if (area == nullptr || *modbus < area->modbusLow) return kInvalidAddress;
    decoded.number = area->rangeStart + (*modbus - area->modbusLow);
    // A row's Modbus range can be wider than its octal range, so the result is looked up again.
    // Number 12048 counts from V40000 to 43777, which no V area holds, and is refused.
    if (findArea(typeCode, decoded.number) == nullptr) return kInvalidAddress;
    return std::nullopt;
}

// The letters are a string view, so their length is passed along instead of relying on a
// terminator. Zero padding uses the mnemonic's width, and unit 255 is left out, so an address
// typed without a station comes back without one.
void format(const DecodedAddress& decoded, char* out) {
    const int digits = decoded.mnemonic->digits;
    const auto mnemonicLength = static_cast<int>(decoded.mnemonic->letters.size());
    const char* letters = decoded.mnemonic->letters.data();
    if (decoded.unit == kNoUnit) {
        std::snprintf(out, PLC_REBUILD_BUFFER_SIZE, "%.*s%0*o", mnemonicLength, letters, digits,
                      static_cast<unsigned>(decoded.number));
    } else {
        std::snprintf(out, PLC_REBUILD_BUFFER_SIZE, "%u-%.*s%0*o",
                      static_cast<unsigned>(decoded.unit), mnemonicLength, letters, digits,
                      static_cast<unsigned>(decoded.number));
    }
}

}  // namespace

bool TavlinGrammar::validate(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* text) const {
    ParsedAddress parsed;
    if (auto failure = AddressParser(dexmor, text).parse(parsed)) {
        dexmor.DisplayDLLErrorStrings(*failure);
        return false;
    }
    // Allocated only after parsing succeeds, so a failure leaves info untouched. On success info
    // holds the pointer and this method does not free it.
    auto* block = static_cast<std::uint8_t*>(std::malloc(kEncodedLength));
    if (block == nullptr) {
        dexmor.DisplayDLLErrorStrings(kInvalidAddress);
        return false;
    }
    encode(parsed, block);
    info.encodedAddress = block;
    info.readOnly = parsed.area->readOnly ? 1 : 0;
    info.bitAddress = 0;
    info.valid = 1;
    return true;
}

bool TavlinGrammar::rebuild(CDexmor& dexmor, PLC_ADDRESS_INFO& info, char* out) const {
    // Emptied before any check, so a failure leaves an empty text. With a null out the block is
    // still checked and errors are shown; otherwise out needs room for PLC_REBUILD_BUFFER_SIZE
    // characters.
    if (out != nullptr) out[0] = '\0';
    if (info.encodedAddress == nullptr) {
        dexmor.DisplayDLLErrorStrings(kInvalidAddress);
        return false;
    }
    DecodedAddress decoded;
    if (auto failure = decode(info.encodedAddress, decoded)) {
        dexmor.DisplayDLLErrorStrings(*failure);
        return false;
    }
    if (out != nullptr) format(decoded, out);
    return true;
}

}  // namespace kalvo::tavlin
