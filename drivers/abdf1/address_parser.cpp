/*
 * Parses an address in one forward pass: an optional station prefix is cut off, then the letter,
 * file number, element and bit or sub-element go into one Abdf1Address. The positions of the first
 * ":", "/" and "." are found once and checked against the type, and the later stages rely on that
 * check for their substrings. A stage that refuses has already reported it, through fail or
 * Dexmor's conversion, so its caller just passes the failure on. "T4:0.ACC", for instance, gives
 * type T, file 4, element 0 and code 1.
 */
#include "drivers/abdf1/address_parser.h"

#include <algorithm>

#include "dexmor/dexmor.h"

namespace kalvo::drivers::abdf1 {
namespace {

constexpr std::size_t kMinLength = 3;
constexpr std::size_t kMaxLength = 15;
constexpr std::size_t kMaxFileDigits = 3;
constexpr std::size_t kMaxElementDigits = 3;
constexpr std::size_t kMaxIoElementDigits = 5;
constexpr std::size_t kMaxStationDigits = 2;
constexpr std::uint16_t kBitsPerWord = 16;
constexpr auto npos = std::string_view::npos;

bool isOutputOrInput(FileType type) {
    return type == kOutput || type == kInput;
}

}  // namespace

AddressParser::AddressParser(const Abdf1Variant& variant, CDexmor& dexmor)
    : variant_(variant), dexmor_(dexmor) {}

// Returns false so that a check can report and leave in one statement.
bool AddressParser::fail(const Message& message) {
    dexmor_.VyAfxMessageBox(message.text, message.style);
    return false;
}

// Dexmor's unsigned conversion speaks for itself when it refuses a number.
bool AddressParser::parseNumber(std::string_view digits, std::uint16_t& value) {
    char buffer[kMaxLength + 1];
    // Has to come before the copy: the buffer holds fifteen characters plus the closing zero,
    // which a string_view does not supply.
    if (digits.size() > kMaxLength) return fail(texts::kTooLong);
    std::copy(digits.begin(), digits.end(), buffer);
    buffer[digits.size()] = '\0';
    return dexmor_.StringtoValue(buffer, &value, DT_UNSIGNED, "error_string");
}

std::optional<Abdf1Address> AddressParser::parse(std::string_view text) {
    Abdf1Address address;
    if (variant_.stationPrefix && !readStation(text, address)) return std::nullopt;
    // Measured after the station prefix is gone, so "31-" does not count towards the fifteen
    // characters.
    if (text.size() > kMaxLength) {
        fail(texts::kTooLong);
        return std::nullopt;
    }
    if (text.size() < kMinLength) {
        fail(address.station == kNoStation ? texts::kTooShort
                                           : texts::kAddressAfterStationTooShort);
        return std::nullopt;
    }
    // Reads text.front(), which needs the non-empty text that the length check ensures.
    if (!readFileType(text, address)) return std::nullopt;

    // Searched only now, because cutting off the prefix shifts the positions.
    const Delimiters at{text.find(':'), text.find('/'), text.find('.')};
    if (!checkDelimiters(text, at, address.type)) return std::nullopt;
    if (!readFileNumber(text, at, address)) return std::nullopt;
    if (!readElement(text, at, address)) return std::nullopt;

    // checkDelimiters leaves at most one of the two: it refuses a slash for T, C and R, and a dot
    // for the other types.
    if (at.hasSlash()) {
        if (!readBit(text.substr(at.slash + 1), address)) return std::nullopt;
    } else if (at.hasDot()) {
        if (!readSubElement(text.substr(at.dot + 1), address)) return std::nullopt;
    } else {
        address.bit = kNoBit;
    }
    address.readOnly = address.readOnly || fileTypeInfo(address.type).readOnly;
    return address;
}

bool AddressParser::readStation(std::string_view& text, Abdf1Address& address) {
    const std::size_t dash = text.find('-');
    // The prefix is optional; without a dash the station keeps its initial value.
    if (dash == npos) return true;
    const std::string_view digits = text.substr(0, dash);
    if (digits.empty() || digits.size() > kMaxStationDigits) return fail(texts::kInvalidStation);
    std::uint16_t station = 0;
    if (!parseNumber(digits, station)) return false;
    if (station > kMaxStation) return fail(texts::kStationOutOfRange);
    address.station = static_cast<std::uint8_t>(station);
    // Shortens the caller's view: "5-N7:0" goes on as "N7:0".
    text.remove_prefix(dash + 1);
    return true;
}

bool AddressParser::readFileType(std::string_view text, Abdf1Address& address) {
    const std::optional<FileType> type = fileTypeFromLetter(text.front());
    if (!type) return fail(texts::kUnknownFileType);
    if (isOutputOrInput(*type) && !variant_.outputsAndInputs) {
        return fail(variant_.outputsInputsRefused);
    }
    if (*type == kFloat) return fail(texts::kFloatingPoint);
    address.type = *type;
    return true;
}

bool AddressParser::checkDelimiters(std::string_view text, const Delimiters& at, FileType type) {
    // Cannot wrap, as the text has at least three characters here. An absent delimiter is npos and
    // never equals this index.
    const std::size_t last = text.size() - 1;
    if (type != kBit && !at.hasColon()) return fail(texts::kMissingColon);
    if (fileTypeInfo(type).hasSubElements) {
        if (at.hasSlash() || !at.hasDot()) return fail(texts::kNeedsSubElement);
        if (at.colon > at.dot || at.colon == last || at.dot == last) {
            return fail(texts::kMisplacedDelimiter);
        }
        return true;
    }
    if (at.hasDot()) return fail(texts::kUnexpectedDot);
    // Without the hasColon test "B3/20" would be refused, because npos is greater than any real
    // position.
    const bool slashBeforeColon = at.hasSlash() && at.hasColon() && at.slash < at.colon;
    if (slashBeforeColon || at.colon == last || at.slash == last) {
        return fail(texts::kMisplacedSlash);
    }
    return true;
}

bool AddressParser::readFileNumber(std::string_view text, const Delimiters& at,
                                   Abdf1Address& address) {
    const FileTypeInfo& info = fileTypeInfo(address.type);
    if (!info.takesFileNumber) {
        if (at.colon != 1) return fail(texts::kFileNumberNotAllowed);
        address.file = info.defaultFile;
        return true;
    }
    // Only B can get here without a colon, and then the slash or the end of the text closes the
    // number, as in "B3/20" and "B10".
    const std::size_t end = at.hasColon()   ? at.colon
                            : at.hasSlash() ? at.slash
                            : at.hasDot()   ? at.dot
                                            : text.size();
    const std::string_view digits = text.substr(1, end - 1);
    if (digits.size() > kMaxFileDigits) return fail(texts::kFileNumberTooLong);
    if (!parseNumber(digits, address.file)) return false;
    if (!fileNumberAllowed(address.type, address.file)) return fail(texts::kInvalidFileNumber);
    return true;
}

bool AddressParser::readElement(std::string_view text, const Delimiters& at,
                                Abdf1Address& address) {
    // "B3/20" starts at element 0, which lets readBit count the bit from the start of the file.
    if (!at.hasColon()) {
        address.element = 0;
        return true;
    }
    // npos is the largest size_t, so absent delimiters drop out of the minimum. In "N7:10/3" the
    // colon is at 2 and the end at 5, which gives "10".
    const std::size_t end = std::min({at.slash, at.dot, text.size()});
    const std::string_view digits = text.substr(at.colon + 1, end - at.colon - 1);
    const bool io = isOutputOrInput(address.type);
    if (digits.size() > (io ? kMaxIoElementDigits : kMaxElementDigits)) {
        return fail(io ? texts::kIoElementTooLong : texts::kElementTooLong);
    }
    if (!parseNumber(digits, address.element)) return false;
    if (address.element > kMaxElement) return fail(texts::kElementTooLarge);
    return true;
}

bool AddressParser::readBit(std::string_view digits, Abdf1Address& address) {
    std::uint16_t bit = 0;
    if (!parseNumber(digits, bit)) return false;
    address.bitAddress = true;
    if (bit <= kMaxBit) {
        address.bit = static_cast<std::uint8_t>(bit);
        return true;
    }
    // B3/20: a bit counted from the start of the file.
    if (address.type != kBit || address.element != 0) return fail(texts::kBitTooLarge);
    // "B3/20" becomes element 1, bit 4, the same as "B3:1/4". "B3/4095" is the last that fits, at
    // element 255, bit 15.
    const std::uint16_t element = bit / kBitsPerWord;
    if (element > kMaxElement) return fail(texts::kFileBitBeyondFile);
    address.element = element;
    address.bit = static_cast<std::uint8_t>(bit % kBitsPerWord);
    return true;
}

bool AddressParser::readSubElement(std::string_view name, Abdf1Address& address) {
    const SubElement* part = findSubElement(address.type, name);
    if (!part) return fail(texts::kUnknownSubElement);
    // Carries 13 for T4:0.DN, where it is a bit number, but 1 for T4:0.ACC, where a false
    // bitAddress marks a word.
    address.bit = part->code;
    address.bitAddress = part->statusBit;
    address.readOnly = part->statusBit;
    return true;
}

}  // namespace kalvo::drivers::abdf1
