/*
 * Converts either accepted address text to the Modbus form "station-number" that checkModbusText
 * reads. A dash marks the normal form; any other text is taken as a map value. Both paths find a
 * TagType, check the index against its limit and compute the number from it. A failing path may
 * show its own message, and toModbusText then adds the general one.
 */
#include "modbus_text.h"

#include <cstring>

#include "korvo_numbers.h"
#include "korvo_tables.h"
#include "korvo_texts.h"
#include "text_cursor.h"

namespace kalvo::drivers::korvo {

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string upperCase(std::string_view letters) {
    std::string upper(letters);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// N index 10 gives 44097 + 10 * 2 = 44117. The limit also keeps C at or below 42048, just under
// the first FP number, 42049.
std::optional<std::uint32_t> modbusNumber(CDexmor& dexmor, const TagType& type,
                                          std::uint32_t index) {
    if (index > type.largestIndex) return fail(dexmor, texts::kIndexTooLarge);
    return type.modbusNumber(index);
}

// A map value: the tag type between the first and second comma, the index between
// the second and third; the rest is not ours to judge.
std::optional<std::string> fromMapValue(CDexmor& dexmor, char* text) {
    if (std::strlen(text) > kLongestText) return fail(dexmor, texts::kMapValueTooLong);
    TextCursor cursor(text);
    char* ignored = cursor.cutAt(',');
    char* typeText = ignored ? cursor.cutAt(',') : nullptr;
    char* indexText = typeText ? cursor.cutAt(',') : nullptr;
    if (!indexText) return fail(dexmor, texts::kMapValueTooFewFields);

    const auto typeNumber = toWord(dexmor, typeText);
    if (!typeNumber) return {};
    const auto index = toLong(dexmor, indexText);
    if (!index) return {};
    const TagType* type = findTagType(*typeNumber);
    // An unknown type number has no message of its own; toModbusText still shows the general one.
    if (!type) return {};
    const auto number = modbusNumber(dexmor, *type, *index);
    if (!number) return {};
    // No station is read from a map value, so 0 is written, which the station check accepts.
    return "0-" + std::to_string(*number);
}

std::optional<std::string> fromNormalForm(CDexmor& dexmor, char* text) {
    if (std::strlen(text) > kLongestText) return fail(dexmor, texts::kNormalFormTooLong);
    TextCursor cursor(text);
    const auto station = toWord(dexmor, cursor.cutAt('-'));
    if (!station) return {};

    const std::size_t letters = cursor.countWhile(isLetter);
    // The longest name in kTagTypes has two letters. No letters at all finds no type and gets the
    // same message.
    if (letters >= 3) return fail(dexmor, texts::kUnknownTypeName);
    const TagType* type = findTagType(upperCase(cursor.take(letters)));
    if (!type) return fail(dexmor, texts::kUnknownTypeName);

    const char* indexText = cursor.rest();
    // Five digits are enough for every largestIndex, the highest being 65535.
    if (std::strlen(indexText) >= 6) return fail(dexmor, texts::kIndexTooLong);
    const auto index = toLong(dexmor, indexText);
    if (!index) return {};
    const auto number = modbusNumber(dexmor, *type, *index);
    if (!number) return {};
    return std::to_string(*station) + "-" + std::to_string(*number);
}

}  // namespace

std::optional<std::string> toModbusText(CDexmor& dexmor, char* text) {
    auto modbus =
        std::strchr(text, '-') ? fromNormalForm(dexmor, text) : fromMapValue(dexmor, text);
    if (!modbus) fail(dexmor, texts::kConversionFailed);
    return modbus;
}

}  // namespace kalvo::drivers::korvo
