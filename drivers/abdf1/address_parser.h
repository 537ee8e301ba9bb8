#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "drivers/abdf1/abdf1_address.h"
#include "drivers/abdf1/abdf1_variant.h"

class CDexmor;

namespace kalvo::drivers::abdf1 {

// Reads a DF1 address text with one cursor through its stages (station, file
// type, file number, element, bit or sub-element). Every failure shows exactly
// one message through the given CDexmor. The text is only read, never written.
class AddressParser {
  public:
    AddressParser(const Abdf1Variant& variant, CDexmor& dexmor);

    std::optional<Abdf1Address> parse(std::string_view text);

  private:
    struct Delimiters {
        std::size_t colon, slash, dot;
        bool hasColon() const { return colon != std::string_view::npos; }
        bool hasSlash() const { return slash != std::string_view::npos; }
        bool hasDot() const { return dot != std::string_view::npos; }
    };

    bool fail(const Message& message);
    bool parseNumber(std::string_view digits, std::uint16_t& value);

    bool readStation(std::string_view& text, Abdf1Address& address);
    bool readFileType(std::string_view text, Abdf1Address& address);
    bool checkDelimiters(std::string_view text, const Delimiters& at, FileType type);
    bool readFileNumber(std::string_view text, const Delimiters& at, Abdf1Address& address);
    bool readElement(std::string_view text, const Delimiters& at, Abdf1Address& address);
    bool readBit(std::string_view digits, Abdf1Address& address);
    bool readSubElement(std::string_view name, Abdf1Address& address);

    const Abdf1Variant& variant_;
    CDexmor& dexmor_;
};

}  // namespace kalvo::drivers::abdf1
