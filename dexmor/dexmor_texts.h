#pragma once

// Every text Dexmor shows, in one place. The conversions' texts differ between
// the 16-bit and the 32-bit forms in wording, capitals and trailing blanks; the
// plug-ins and their users rely on each exactly as it stands.

namespace dexmor::texts {

// StringtoValue (16-bit).
inline constexpr const char* kWordEmpty = "The number is an empty string ";
inline constexpr const char* kWordNotSigned = "The number is not a signed value ";
inline constexpr const char* kWordNotBcd = "The number is not a BCD value ";
inline constexpr const char* kWordNotHexDigits = "The number is not a hex value ";
inline constexpr const char* kWordNoHexNumber = "The number is not a Hex value ";
inline constexpr const char* kWordNotOctal = "The number is not an octal value ";
inline constexpr const char* kWordNotUnsigned = "The number is not an unsigned value ";
// Signed and BCD words end in a blank, the other types do not.
inline constexpr const char* kWordOutOfRangeBlank = "The number is out of range. ";
inline constexpr const char* kWordOutOfRange = "The number is out of range.";

// StringtoLongValue (32-bit).
inline constexpr const char* kLongEmpty = "The number is not entered ";
inline constexpr const char* kLongNotSigned = "The number is not a signed value ";
inline constexpr const char* kLongOutOfRange = "The number is out of range";
inline constexpr const char* kLongNotBcd = "The number is not a BCD value ";
inline constexpr const char* kLongNotHexDigits = "The number is not a hex value .";
inline constexpr const char* kLongNoHexNumber = "The number is not a hex value ";
inline constexpr const char* kLongNotOctalDigits = "The number is not an octal value";
inline constexpr const char* kLongNoOctalNumber = "The number is not an octal value ";
inline constexpr const char* kLongNotUnsigned = "The number is not an unsigned value";

// The baud list.
inline constexpr const char* kBaudNotSelected = "Unable to Select Baud Rate";

}  // namespace dexmor::texts

namespace dexmor {

// Dexmor's string resources, for the numbered form of VyAfxMessageBox.
enum DexmorStringId : unsigned {
    IDS_DEXMOR_INVALID_UNIT_NUMBER = 61001,
    IDS_DEXMOR_INVALID_ADDRESS_TYPE,
    IDS_DEXMOR_INVALID_ADDRESS,
    IDS_DEXMOR_INVALID_BIT_NUMBER,
    IDS_DEXMOR_TYPE_MISMATCH,
    IDS_DEXMOR_NOT_EVEN_ALIGNED,
    IDS_DEXMOR_NOT_ODD_ALIGNED,
};

struct StringResource {
    unsigned id;
    const char* text;
};

inline constexpr StringResource kStringTable[] = {
    {IDS_DEXMOR_INVALID_UNIT_NUMBER, "Error T02_1:  Invalid Unit Number."},
    {IDS_DEXMOR_INVALID_ADDRESS_TYPE, "Error T02_2:  Invalid Address Type."},
    {IDS_DEXMOR_INVALID_ADDRESS, "Error T02_3:  Invalid Address."},
    {IDS_DEXMOR_INVALID_BIT_NUMBER, "Error T02_4:  Invalid Bit Number."},
    {IDS_DEXMOR_TYPE_MISMATCH,
     "Error T02_7:  Address type does not match Tag data type, or the address is invalid."},
    {IDS_DEXMOR_NOT_EVEN_ALIGNED,
     "Error T02_5:  Address is not Word Aligned (Even address is required)."},
    {IDS_DEXMOR_NOT_ODD_ALIGNED,
     "Error T02_6:  Address is not Word Aligned (Odd address is required)."},
};

// The text of a string resource, or nullptr for a number Dexmor does not have.
inline const char* stringResource(unsigned id) {
    for (const auto& entry : kStringTable) {
        if (entry.id == id) return entry.text;
    }
    return nullptr;
}

}  // namespace dexmor
