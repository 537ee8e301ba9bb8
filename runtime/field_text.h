#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kalvo {

// What a data item's field shows: nothing (no address, no value yet), an
// invalid BCD code, or a number.
struct FieldValue {
    enum class State { Blank, InvalidBcd, Number };

    State state = State::Blank;
    std::uint32_t number = 0;

    static FieldValue blank() { return {}; }
    static FieldValue invalidBcd() { return {State::InvalidBcd, 0}; }
    static FieldValue of(std::uint32_t number) { return {State::Number, number}; }
};

// The characters of a text-panel field of `width` places holding `digits`
// digit positions: the number with `decimals` decimals right-aligned, blanks
// in front; "*" everywhere when it needs more digits than there are, "?"
// everywhere for an invalid BCD code.
std::string fieldText(const FieldValue& value, std::size_t width, int digits, int decimals);

// The eight digits of the set-point model: eight digit places, the decimal
// point standing after the digit that carries it ("   1234.5").
std::string setPointDigitsText(const FieldValue& value, int decimals);

// Decimals as a field can show them: 0 up to digits - 1.
int usableDecimals(std::int64_t decimals, int digits);

}  // namespace kalvo
