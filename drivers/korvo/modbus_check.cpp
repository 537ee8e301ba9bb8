/*
 * Parses "station-number" into an EncodedAddress, one check after another, and stops at the first
 * failure. The leading digit of the number selects the Modbus table and the remaining digits are
 * the register. For "5-40001" the result is station 5, table 3, register 1.
 */
#include "modbus_check.h"

#include <string>

#include "korvo_numbers.h"
#include "korvo_tables.h"
#include "korvo_texts.h"

namespace kalvo::drivers::korvo {

namespace {

constexpr std::size_t kLongestStationText = 3;
// Modbus numbers have five digits, six for the upper holding registers.
constexpr std::size_t kShortNumber = 5;
constexpr std::size_t kLongNumber = 6;

}  // namespace

std::optional<EncodedAddress> checkModbusText(CDexmor& dexmor, std::string_view text) {
    if (text.size() > kLongestText) return fail(dexmor, texts::kModbusTextTooLong);
    const auto dash = text.find('-');
    const std::string stationText(text.substr(0, dash));
    // Without a dash the number stays empty; npos + 1 would wrap to 0 and read the whole text as
    // the number.
    std::string number(dash == std::string_view::npos ? std::string_view{} : text.substr(dash + 1));

    if (stationText.empty() || stationText.size() > kLongestStationText) {
        return fail(dexmor, texts::kStationTextLength);
    }
    const auto station = toWord(dexmor, stationText.c_str());
    if (!station) return {};
    if (*station > kHighestStation) return fail(dexmor, texts::kStationTooHigh);

    // Restores the leading zeros a coil number lacks: 4097 becomes 04097, table 0. An empty number
    // becomes 00000 and fails later as register 0.
    if (number.size() < kShortNumber) number.insert(0, kShortNumber - number.size(), '0');
    if (tableOfDigit(number[0]) < 0) return fail(dexmor, texts::kNoTableDigit);
    if (number.size() > kLongNumber) return fail(dexmor, texts::kModbusNumberTooLong);
    const auto whole = toLong(dexmor, number.c_str());
    if (!whole) return {};

    std::uint32_t table = 0;
    std::uint32_t reg = 0;
    if (number.size() == kLongNumber) {
        if (number[0] != kModbusTables[kHoldingRegisters].digit) {
            return fail(dexmor, texts::kNotHoldingRegister);
        }
        table = kHoldingRegisters;
        // 465535 gives register 65535, the highest that fits the block.
        reg = *whole % 100000;
    } else {
        const auto word = toWord(dexmor, number.c_str());
        if (!word) return {};
        const int digitTable = tableOfDigit(static_cast<char>('0' + *word / 10000));
        if (digitTable < 0) return fail(dexmor, texts::kRegisterNoTableDigit);
        table = static_cast<std::uint32_t>(digitTable);
        reg = *word % 10000;
    }
    if (!kModbusTables[table].holds(reg)) return fail(dexmor, texts::kRegisterOutOfRange);

    return EncodedAddress{static_cast<std::uint8_t>(*station), static_cast<std::uint8_t>(table),
                          static_cast<std::uint16_t>(reg), 0};
}

}  // namespace kalvo::drivers::korvo
