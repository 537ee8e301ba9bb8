// The one-byte codes of the serial settings, as the attribute files store them.
// Every code maps to a valid value: a damaged file or an unset list selection
// falls back to the setting's default.
#include "dexmor/dexmor.h"

namespace {

// Casts only after the range check, so an unknown byte never becomes an enumeration value. This
// relies on the enumerators running from 0 without gaps, and count is one past the last valid
// code: with a count of 6, code 5 passes as BAUD_38400 and code 6 yields the fallback.
template <typename Enum>
Enum fromCode(unsigned code, unsigned count, Enum fallback) {
    return code < count ? static_cast<Enum>(code) : fallback;
}

// Uses the same check as reading, so both directions agree on what is valid. The cast to unsigned
// makes a negative value such as -1 very large, so the single upper comparison rejects it too.
template <typename Enum>
unsigned char toCode(Enum value, unsigned count, Enum fallback) {
    return static_cast<unsigned char>(fromCode(static_cast<unsigned>(value), count, fallback));
}

// These counts must match the enumerations in dexmor.h. A baud rate appended there without raising
// kBaudCount would be turned into 9600 in both directions.
constexpr unsigned kBaudCount = 6;
constexpr unsigned kParityCount = 3;
constexpr unsigned kInterfaceCount = 3;
constexpr unsigned kTwoValues = 2;

}  // namespace

// Baud rate is the one setting whose fallback is not code 0: an invalid value is stored as 3, the
// code of BAUD_9600.
unsigned char CDexmor::ConvertBaudrateEnumtoUnsignedChar(BAUD_ENUM value) const {
    return toCode(value, kBaudCount, BAUD_9600);
}
BAUD_ENUM CDexmor::ConvertUnsignedChartoBaudEnum(unsigned char code) const {
    return fromCode(code, kBaudCount, BAUD_9600);
}

unsigned char CDexmor::ConvertParityEnumtoUnsignedChar(PARITY_ENUM value) const {
    return toCode(value, kParityCount, PARITY_NONE);
}
PARITY_ENUM CDexmor::ConvertUnsignedChartoParityEnum(unsigned char code) const {
    return fromCode(code, kParityCount, PARITY_NONE);
}

unsigned char CDexmor::ConvertRS232EnumtoUnsignedChar(RS232_422_485 value) const {
    return toCode(value, kInterfaceCount, INTERFACE_RS232);
}
RS232_422_485 CDexmor::ConvertUnsignedChartoRS232Enum(unsigned char code) const {
    return fromCode(code, kInterfaceCount, INTERFACE_RS232);
}

unsigned char CDexmor::ConvertStopEnumtoUnsignedChar(STOP_ENUM value) const {
    return toCode(value, kTwoValues, STOP_ONE);
}
STOP_ENUM CDexmor::ConvertUnsignedChartoStopEnum(unsigned char code) const {
    return fromCode(code, kTwoValues, STOP_ONE);
}

// An invalid value becomes code 0, which here means seven data bits, not eight.
unsigned char CDexmor::ConvertDataEnumtoUnsignedChar(DATA_ENUM value) const {
    return toCode(value, kTwoValues, DATA_SEVEN);
}
DATA_ENUM CDexmor::ConvertUnsignedChartoDataEnum(unsigned char code) const {
    return fromCode(code, kTwoValues, DATA_SEVEN);
}

unsigned char CDexmor::ConvertChecksumEnumtoUnsignedChar(PLCCHECKSUM_TYPE value) const {
    return toCode(value, kTwoValues, CHECKSUM_BCC);
}
PLCCHECKSUM_TYPE CDexmor::ConvertUnsignedChartoChecksumEnum(unsigned char code) const {
    return fromCode(code, kTwoValues, CHECKSUM_BCC);
}

unsigned char CDexmor::ConvertControlRTSEnumtoUnsignedChar(CONTROL_RTS value) const {
    return toCode(value, kTwoValues, CONTROL_RTS_NO);
}
CONTROL_RTS CDexmor::ConvertUnsignedChartoControlRTSEnum(unsigned char code) const {
    return fromCode(code, kTwoValues, CONTROL_RTS_NO);
}

unsigned char CDexmor::ConvertRequireCTSEnumtoUnsignedChar(REQUIRE_CTS value) const {
    return toCode(value, kTwoValues, REQUIRE_CTS_NO);
}
REQUIRE_CTS CDexmor::ConvertUnsignedChartoRequireCTSEnum(unsigned char code) const {
    return fromCode(code, kTwoValues, REQUIRE_CTS_NO);
}
